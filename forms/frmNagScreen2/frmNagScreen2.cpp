#include "forms/frmNagScreen2/frmNagScreen2.h"
#include "ui_frmNagScreen2.h"

#include "shell/Program.h"

#include <QCloseEvent>

frmNagScreen2::frmNagScreen2(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::frmNagScreen2>()) {
    ui->setupUi(this);
    connect(ui->cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);
    Form_Load();
}

frmNagScreen2::~frmNagScreen2() = default;

void frmNagScreen2::Form_Load() {
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void frmNagScreen2::cmdClose_Click() {
    UnloadAllAndEnd();
}

void frmNagScreen2::closeEvent(QCloseEvent *event) {
    event->accept();
    if (!program::isEnding())
        UnloadAllAndEnd();
}
