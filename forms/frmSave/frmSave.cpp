#include "forms/frmSave/frmSave.h"
#include "ui_frmSave.h"

#include "files/SavedReport.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "shell/Forms.h"
#include "shell/Seam.h"

frmSave::frmSave(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmSave>()) {
    ui->setupUi(this);
    connect(ui->cmdSave, &QPushButton::clicked, this, &frmSave::cmdSave_Click);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmSave::cmdPrint_Click);
    Form_Load();
}

frmSave::~frmSave() = default;

void frmSave::showModal() {
    frmSave *window = forms::load<frmSave>();
    shell::seam().runModal(window);
}

void frmSave::Form_Load() {}

void frmSave::cmdSave_Click() { savedreport::SaveCurrentReport(this); }

void frmSave::cmdPrint_Click() {}
