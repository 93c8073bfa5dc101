#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "ui_ReportDocumentWindow.h"

#include "engine/WebAddresses.h"
#include "platform/Appearance.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Printing.h"
#include "platform/WebPages.h"
#include "report/ReportDocument.h"
#include "report/WebLinkDetection.h"
#include "windows/common/KeyFilter.h"
#include "windows/common/TextFit.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace orva {

namespace {
// The two banners at the top stand centred on one line.
constexpr int kBannerCentreTwips = 3855;
} // namespace

ReportDocumentWindow::ReportDocumentWindow(Dialogs &dialogs, Desktop &desktop, const Report &report,
                                           QWidget *parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_report(report)
    , m_ui(std::make_unique<Ui::ReportDocumentWindow>()) {
    m_ui->setupUi(this);
    setFixedBorder(this, Border::FixedSingle);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, [this] { Q_EMIT saveRequested(m_report); });
    connect(m_ui->cmdPrint, &QPushButton::clicked, this, &ReportDocumentWindow::print);
    pressFocusedButtonOnEnter(this);
    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_desktop, page); }; };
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
    buildReportDocument(*m_ui->RTB->document(), report, homePage());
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
        m_desktop.openUrl(address);
}

void ReportDocumentWindow::keyPressEvent(QKeyEvent *event) {
    // The window has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportDocumentWindow::print() {
    QString failure;
    if (const PrintingFunctions *functions = printing(&failure))
        failure = functions->printDocument(m_dialogs, this, *m_ui->RTB->document(), m_ui->RTB->textCursor());
    if (!failure.isEmpty())
        m_dialogs.message(this, QMessageBox::Critical,
                          QStringLiteral("The report could not be printed.\n") + failure);
}

} // namespace orva
