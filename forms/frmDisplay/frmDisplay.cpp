#include "forms/frmDisplay/frmDisplay.h"
#include "ui_frmDisplay.h"

#include "forms/frmAbout/frmAbout.h"
#include "forms/frmMDI/frmMDI.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmSave/frmSave.h"
#include "shell/ExitFlow.h"
#include "shell/Forms.h"
#include "shell/WebLinks.h"

#include <QCloseEvent>

frmDisplay::frmDisplay(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmDisplay>()) {
    ui->setupUi(this);
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmDisplay::cmdPrint_Click);
    connect(ui->mnuPrint, &QAction::triggered, this, &frmDisplay::cmdPrint_Click);
    connect(ui->cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(ui->mnuFileBack, &QAction::triggered, this, &frmDisplay::cmdBack_Click);
    connect(ui->cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    connect(ui->mnuExit, &QAction::triggered, this, &frmDisplay::cmdExit_Click);
    connect(ui->mnuOnline, &QAction::triggered, this, [] { modHelp::OpenOnlineHelp(); });
    connect(ui->mnuVisit, &QAction::triggered, this, [] { modHelp::OpenHomePage(); });
    connect(ui->mnuUpdate, &QAction::triggered, this, [] { modHelp::OpenDownloadPage(); });
    connect(ui->mnuDonate, &QAction::triggered, this, [] { modHelp::OpenDonatePage(); });
    connect(ui->mnuAbout, &QAction::triggered, this, [] { frmAbout::showModal(); });

    // The report view lives in the main frame; creating it creates the frame.
    frmMDI::adopt(this);
}

frmDisplay::~frmDisplay() = default;

void frmDisplay::writeReading(const engine::SignReading &reading, const QPixmap &picture) {
    ui->lblSunSignYourSunSign->setText(reading.SunSign);
    ui->lblLuckyFlower->setText(reading.LuckyFlower);
    ui->lblLuckyPlants->setText(reading.LuckyPlants);
    ui->lblFlowerPlantDesc->setText(reading.FlowerPlantDesc);
    ui->lblPositiveTraits->setText(reading.PositiveTraits);
    ui->lblNegativeTraits->setText(reading.NegativeTraits);
    ui->picFlower->setPixmap(picture);
}

void frmDisplay::showInFrame() {
    frmDisplay *view = forms::load<frmDisplay>();
    frmMDI::showWith(view);
}

void frmDisplay::cmdPrint_Click() {
    frmSave::showModal();
}

void frmDisplay::cmdBack_Click() {
    forms::unload<frmDisplay>();
    forms::unload<frmMDI>();
    forms::load<frmMain>()->show();
    exitflow::HideExitWindow();
}

void frmDisplay::cmdExit_Click() {
    forms::unload<frmDisplay>();
    forms::unload<frmMDI>();
}

void frmDisplay::Form_Unload() {
    exitflow::RaiseExitWindow();
}

void frmDisplay::closeEvent(QCloseEvent *event) {
    Form_Unload();
    event->accept();
}
