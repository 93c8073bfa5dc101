#include "windows/ReportView/ReportView.h"
#include "ui_ReportView.h"

#include "platform/Appearance.h"
#include "platform/WebPages.h"
#include "windows/common/FlowerPictures.h"
#include "windows/common/TextFit.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace orva {

namespace {
// The strips' headings and values stand centred on one line.
constexpr int kStripCentreTwips = 5632;
constexpr int kLuckyPlantsHeadingCentreTwips = 5655;
} // namespace

ReportView::ReportView(Desktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::ReportView>()) {
    m_ui->setupUi(this);
    // The layout's picture, drawn for this screen where it is a dense one.
    if (devicePixelRatioF() > 1.0)
        m_ui->picFlower->setPixmap(flowerPicture(1, devicePixelRatioF()));
    connect(m_ui->cmdPrint, &QPushButton::clicked, this, &ReportView::documentRequested);
    connect(m_ui->mnuPrint, &QAction::triggered, this, &ReportView::documentRequested);
    connect(m_ui->cmdBack, &QPushButton::clicked, this, &ReportView::backRequested);
    connect(m_ui->mnuFileBack, &QAction::triggered, this, &ReportView::backRequested);
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &ReportView::exitRequested);
    connect(m_ui->mnuExit, &QAction::triggered, this, &ReportView::exitRequested);
    connect(m_ui->mnuAbout, &QAction::triggered, this, &ReportView::aboutRequested);

    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_desktop, page); }; };
    connect(m_ui->mnuOnline, &QAction::triggered, this, opens(WebPage::OnlineHelp));
    connect(m_ui->mnuVisit, &QAction::triggered, this, opens(WebPage::Home));
    connect(m_ui->mnuUpdate, &QAction::triggered, this, opens(WebPage::Download));
    connect(m_ui->mnuDonate, &QAction::triggered, this, opens(WebPage::Donate));
    connect(m_ui->Label61, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->Picture4, &ClickFrame::clicked, this, opens(WebPage::Home));
    connect(m_ui->Label7, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->lblFullBrand, &LinkLabel::clicked, this, opens(WebPage::FullBrand));

    fitToText(m_ui->Label4);
    fitToText(m_ui->Label5);
    fitToTextCentred(m_ui->Label1, kStripCentreTwips);
    fitToTextCentred(m_ui->Label2, kStripCentreTwips);
    fitToTextCentred(m_ui->Label3, kLuckyPlantsHeadingCentreTwips);
    fitValueLabels();
    m_ui->Picture1->setFocus();
}

ReportView::~ReportView() = default;

void ReportView::showReport(const Report &report) {
    const SignReading &reading = report.reading;
    m_ui->lblSunSignYourSunSign->setText(reading.sunSign);
    m_ui->lblLuckyFlower->setText(reading.luckyFlower);
    m_ui->lblLuckyPlants->setText(reading.luckyPlants);
    m_ui->lblFlowerPlantDesc->setText(reading.flowerPlantDesc);
    m_ui->lblPositiveTraits->setText(reading.positiveTraits);
    m_ui->lblNegativeTraits->setText(reading.negativeTraits);
    fitValueLabels();
    // The strips take the focus: a screen reader speaks their value with their name.
    m_ui->Picture1->setAccessibleDescription(reading.sunSign);
    m_ui->Picture2->setAccessibleDescription(reading.luckyFlower);
    m_ui->Picture3->setAccessibleDescription(reading.luckyPlants);

    const QPixmap picture = flowerPicture(reading.pictureIndex, devicePixelRatioF());
    m_ui->picFlower->setPixmap(picture);
    m_ui->picFlower->setAccessibleName(flowerPictureName(reading.pictureIndex));
    // The picture box takes the picture's size plus its edge on each side.
    if (!picture.isNull()) {
        const int edge = m_ui->picFlower->frameWidth();
        m_ui->picFlower->resize(picture.deviceIndependentSize().toSize() + QSize(2 * edge, 2 * edge));
    }
}

void ReportView::fitValueLabels() {
    fitToTextCentred(m_ui->lblSunSignYourSunSign, kStripCentreTwips);
    fitToTextCentred(m_ui->lblLuckyFlower, kStripCentreTwips);
    fitToTextCentred(m_ui->lblLuckyPlants, kStripCentreTwips);
}

void ReportView::keyPressEvent(QKeyEvent *event) {
    // Exit is the window's cancel button and its default button: Esc always
    // presses it, Enter does when no other button has taken the key (a
    // focused button presses itself).
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_ui->cmdExit->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ReportView::closeEvent(QCloseEvent *event) {
    event->ignore();
    Q_EMIT closeRequested();
}

} // namespace orva
