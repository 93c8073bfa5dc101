/*
 * Builds the report window from its designer form, shows one reading in it and turns its buttons,
 * menu actions and links into signals or web pages. The constructor wires each button and its menu
 * action to the same signal, so the connected side sees one request whichever was used. showReport
 * copies the reading's texts into labels, refits the three strip values around their shared centre
 * and sizes the picture box to the picture. Neither the close box nor Esc or Enter closes the
 * window itself: closing is refused and reported, and the keys click Exit.
 */
#include "windows/ReportView/ReportView.h"
#include "ui_ReportView.h"

#include "platform/Appearance.h"
#include "platform/Dialogs.h"
#include "platform/WebPages.h"
#include "windows/common/FlowerPictures.h"
#include "windows/common/TextFit.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace orva {

namespace {
// The strips' headings and values stand centred on one line.
constexpr int kStripCentreTwips = 5632;
// Only the lucky plants heading uses this centre; its value below it is still centred on
// kStripCentreTwips by fitValueLabels.
constexpr int kLuckyPlantsHeadingCentreTwips = 5655;
} // namespace

ReportView::ReportView(Desktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::ReportView>()) {
    // Must run first: every m_ui member used below is created by setupUi.
    m_ui->setupUi(this);
    setWindowStyleSheet(this);
    setWindowTitle(windowCaption());
    // The layout's picture, drawn for this screen where it is a dense one.
    if (devicePixelRatioF() > 1.0)
        m_ui->flowerPicture->setPixmap(flowerPicture(1, devicePixelRatioF()));
    // Button and menu action raise the same signal, so the receiver needs only one connection for
    // each command.
    connect(m_ui->printButton, &QPushButton::clicked, this, &ReportView::documentRequested);
    connect(m_ui->printAction, &QAction::triggered, this, &ReportView::documentRequested);
    connect(m_ui->backButton, &QPushButton::clicked, this, &ReportView::backRequested);
    connect(m_ui->backAction, &QAction::triggered, this, &ReportView::backRequested);
    connect(m_ui->exitButton, &QPushButton::clicked, this, &ReportView::exitRequested);
    connect(m_ui->exitAction, &QAction::triggered, this, &ReportView::exitRequested);
    connect(m_ui->aboutAction, &QAction::triggered, this, &ReportView::aboutRequested);

    // Makes one slot per page; the page is captured by value so each connection keeps its own
    // page, and with this as context the connections end when the view is destroyed.
    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_desktop, page); }; };
    connect(m_ui->onlineHelpAction, &QAction::triggered, this, opens(WebPage::OnlineHelp));
    connect(m_ui->visitAction, &QAction::triggered, this, opens(WebPage::Home));
    connect(m_ui->updateAction, &QAction::triggered, this, opens(WebPage::Download));
    connect(m_ui->donateAction, &QAction::triggered, this, opens(WebPage::Donate));
    connect(m_ui->discussionBanner, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->discussionStrip, &ClickFrame::clicked, this, opens(WebPage::Home));
    connect(m_ui->websiteLink, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->cobrandLink, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->fullBrandLink, &LinkLabel::clicked, this, opens(WebPage::FullBrand));

    fitToText(m_ui->positiveCaption);
    fitToText(m_ui->negativeCaption);
    fitToTextCentred(m_ui->sunSignCaption, kStripCentreTwips);
    fitToTextCentred(m_ui->luckyFlowerCaption, kStripCentreTwips);
    fitToTextCentred(m_ui->luckyPlantsCaption, kLuckyPlantsHeadingCentreTwips);
    // Fits the value labels to the text the form starts with; showReport fits them again once a
    // reading's texts are in.
    fitValueLabels();
    m_ui->sunSignStrip->setFocus();
}

ReportView::~ReportView() = default;

void ReportView::showReport(const Report &report) {
    const SignReading &reading = report.reading;
    m_ui->sunSignText->setText(reading.sunSign);
    m_ui->luckyFlowerText->setText(reading.luckyFlower);
    m_ui->luckyPlantsText->setText(reading.luckyPlants);
    m_ui->descriptionText->setText(reading.flowerPlantDesc);
    m_ui->positiveText->setText(reading.positiveTraits);
    m_ui->negativeText->setText(reading.negativeTraits);
    // Must follow the setText calls: the fitting is given only the label and a centre, so it works
    // from the text the label holds now.
    fitValueLabels();
    // The strips take the focus: a screen reader speaks their value with their name.
    m_ui->sunSignStrip->setAccessibleDescription(reading.sunSign);
    m_ui->luckyFlowerStrip->setAccessibleDescription(reading.luckyFlower);
    m_ui->luckyPlantsStrip->setAccessibleDescription(reading.luckyPlants);

    const QPixmap picture = flowerPicture(reading.pictureIndex, devicePixelRatioF());
    m_ui->flowerPicture->setPixmap(picture);
    m_ui->flowerPicture->setAccessibleName(flowerPictureName(reading.pictureIndex));
    // The picture box takes the picture's size plus its edge on each side.
    if (!picture.isNull()) {
        const int edge = m_ui->flowerPicture->frameWidth();
        // deviceIndependentSize divides by the pixel ratio: a 400x300 pixmap at ratio 2 with a
        // 1-pixel frame gives 200x150 plus 2x2, a 202x152 box.
        m_ui->flowerPicture->resize(picture.deviceIndependentSize().toSize() + QSize(2 * edge, 2 * edge));
    }
}

void ReportView::fitValueLabels() {
    fitToTextCentred(m_ui->sunSignText, kStripCentreTwips);
    fitToTextCentred(m_ui->luckyFlowerText, kStripCentreTwips);
    fitToTextCentred(m_ui->luckyPlantsText, kStripCentreTwips);
}

void ReportView::keyPressEvent(QKeyEvent *event) {
    // Exit is the window's cancel button and its default button: Esc always
    // presses it, Enter does when no other button has taken the key (a
    // focused button presses itself).
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // click() emits clicked, which is connected to exitRequested, so the keys take the same
        // path as the button.
        m_ui->exitButton->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void ReportView::closeEvent(QCloseEvent *event) {
    // Ignoring keeps the window open; whoever handles closeRequested chooses what happens.
    event->ignore();
    Q_EMIT closeRequested();
}

} // namespace orva
