#include "forms/frmDisplay/frmDisplay.h"
#include "ui_frmDisplay.h"

#include "forms/common/ImageList.h"
#include "forms/common/LinkLabel.h"
#include "forms/frmAbout/frmAbout.h"
#include "forms/frmDisplay/TextFit.h"
#include "forms/frmMDI/frmMDI.h"
#include "forms/frmMain/frmMain.h"
#include "forms/frmSave/frmSave.h"
#include "shell/ExitFlow.h"
#include "shell/Forms.h"
#include "shell/WebLinks.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {
// The strips' headings and values stand centred on one line.
constexpr int kStripCentreTwips = 5632;
constexpr int kLuckyPlantsHeadingCentreTwips = 5655;
} // namespace

frmDisplay::frmDisplay(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frmDisplay>()) {
    ui->setupUi(this);
    // The layout's picture, drawn for this screen where it is a dense one.
    if (devicePixelRatioF() > 1.0)
        ui->picFlower->setPixmap(imgList::picture(1, devicePixelRatioF()));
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
    connect(ui->Label61, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });
    connect(ui->Picture4, &ClickFrame::clicked, this, [] { modHelp::OpenHomePage(); });
    connect(ui->Label7, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });
    connect(ui->lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandPage(); });
    connect(ui->lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullBrandPage(); });

    textfit::fitToText(ui->Label4);
    textfit::fitToText(ui->Label5);
    textfit::fitToTextCentred(ui->Label1, kStripCentreTwips);
    textfit::fitToTextCentred(ui->Label2, kStripCentreTwips);
    textfit::fitToTextCentred(ui->Label3, kLuckyPlantsHeadingCentreTwips);
    fitValueLabels();
    ui->Picture1->setFocus();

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
    fitValueLabels();
    // The strips take the focus: a screen reader speaks their value with their name.
    ui->Picture1->setAccessibleDescription(reading.SunSign);
    ui->Picture2->setAccessibleDescription(reading.LuckyFlower);
    ui->Picture3->setAccessibleDescription(reading.LuckyPlants);
    ui->picFlower->setPixmap(picture);
    ui->picFlower->setAccessibleName(imgList::key(reading.PictureIndex));
    // The picture box takes the picture's size plus its edge on each side.
    if (!picture.isNull()) {
        const int edge = ui->picFlower->frameWidth();
        ui->picFlower->resize(picture.deviceIndependentSize().toSize() + QSize(2 * edge, 2 * edge));
    }
}

void frmDisplay::fitValueLabels() {
    textfit::fitToTextCentred(ui->lblSunSignYourSunSign, kStripCentreTwips);
    textfit::fitToTextCentred(ui->lblLuckyFlower, kStripCentreTwips);
    textfit::fitToTextCentred(ui->lblLuckyPlants, kStripCentreTwips);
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

void frmDisplay::keyPressEvent(QKeyEvent *event) {
    // Exit is the window's cancel button and its default button: Esc always
    // presses it, Enter does when no other button has taken the key (a
    // focused button presses itself).
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        ui->cmdExit->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmDisplay::closeEvent(QCloseEvent *event) {
    Form_Unload();
    event->accept();
}
