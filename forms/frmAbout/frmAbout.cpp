#include "forms/frmAbout/frmAbout.h"
#include "ui_frmAbout.h"

#include "shell/Forms.h"
#include "shell/Seam.h"

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmAbout>()) {
    ui->setupUi(this);
    connect(ui->cmdOK, &QPushButton::clicked, this, &QWidget::close);
}

frmAbout::~frmAbout() = default;

void frmAbout::showModal() {
    frmAbout *box = forms::load<frmAbout>();
    shell::seam().runModal(box);
}
