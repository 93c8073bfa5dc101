#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "ui_ReportDocumentWindow.h"

#include "engine/WebAddresses.h"
#include "platform/Appearance.h"
#include "platform/Printing.h"
#include "platform/Seam.h"
#include "platform/WebPages.h"
#include "report/ReportDocument.h"
#include "report/WebLinkDetection.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/TextFit.h"
#include "windows/common/WindowPlacement.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace orva {

namespace {
// The two banners at the top stand centred on one line.
constexpr int kBannerCentreTwips = 3855;
} // namespace

ReportDocumentWindow::ReportDocumentWindow(Seam &seam, const Report &report, QWidget *parent)
    : QDialog(parent)
    , m_seam(seam)
    , m_ui(std::make_unique<Ui::ReportDocumentWindow>()) {
    m_ui->setupUi(this);
    setFixedBorder(this, Border::FixedSingle);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, &ReportDocumentWindow::saveRequested);
    connect(m_ui->cmdPrint, &QPushButton::clicked, this, &ReportDocumentWindow::print);
    pressFocusedButtonOnEnter(this);
    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_seam, page); }; };
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->lblFullBrand, &LinkLabel::clicked, this, opens(WebPage::FullBrand));
    connect(m_ui->Label1, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->Label14, &LinkLabel::clicked, this, opens(WebPage::Home));
    fitToTextCentred(m_ui->Label1, kBannerCentreTwips);
    fitToTextCentred(m_ui->Label14, kBannerCentreTwips);
    centreOnScreen(this);

    // Addresses in the text become links; a click opens only web pages.
    new WebAddressMarker(m_ui->RTB->document());
    connect(m_ui->RTB, &QTextBrowser::anchorClicked, this, &ReportDocumentWindow::openLink);
    connect(m_ui->RTB, &QTextBrowser::selectionChanged, this,
            [this] { m_selected = m_ui->RTB->textCursor(); });
    buildReportDocument(*m_ui->RTB->document(), report, homePage());
    // The printed document's title.
    m_ui->RTB->document()->setMetaInformation(
        QTextDocument::DocumentTitle, QStringLiteral("Devore Zudadoror Report - ") + report.birth.name);
    // The document opens at its first line, with nothing selected.
    m_ui->RTB->moveCursor(QTextCursor::Start);
    // First in the tab order; the window would otherwise open on Save, which
    // comes first among its children.
    m_ui->RTB->setFocus();
}

ReportDocumentWindow::~ReportDocumentWindow() = default;

void ReportDocumentWindow::openLink(const QUrl &link) {
    const QUrl address = webAddressToOpen(link.toString());
    if (!address.isEmpty())
        m_seam.openUrl(address);
}

void ReportDocumentWindow::keyPressEvent(QKeyEvent *event) {
    // The window has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QTextCursor ReportDocumentWindow::userSelection() const {
    const QTextCursor cursor = m_ui->RTB->textCursor();
    if (cursor.hasSelection() && cursor.selectionStart() == m_selected.selectionStart() &&
        cursor.selectionEnd() == m_selected.selectionEnd())
        return cursor;
    return QTextCursor(m_ui->RTB->document());
}

void ReportDocumentWindow::print() {
    QString failure;
    if (PrintingInterface *module = printing(&failure))
        failure = module->printDocument(m_seam, this, *m_ui->RTB->document(), userSelection());
    if (!failure.isEmpty())
        m_seam.message(this, QStringLiteral("The report could not be printed.\n") + failure,
                       MsgIcon::Critical, MsgButtons::Ok);
}

} // namespace orva
