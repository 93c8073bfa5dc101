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
#include "windows/common/WindowPlacement.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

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
    // Before the controls exist: a new frame re-styles every control it holds.
    setFixedBorder(this, Border::FixedSingle);
    m_ui->setupUi(this);
    setWindowStyleSheet(this);
    setWindowTitle(windowCaption());
    connect(m_ui->saveButton, &QPushButton::clicked, this, [this] { Q_EMIT saveRequested(m_report); });
    connect(m_ui->printButton, &QPushButton::clicked, this, &ReportDocumentWindow::print);
    pressFocusedButtonOnEnter(this);
    const auto opens = [this](WebPage page) { return [this, page] { openPage(m_desktop, page); }; };
    connect(m_ui->cobrandLink, &LinkLabel::clicked, this, opens(WebPage::CoBrand));
    connect(m_ui->fullBrandLink, &LinkLabel::clicked, this, opens(WebPage::FullBrand));
    connect(m_ui->websiteLink, &LinkLabel::clicked, this, opens(WebPage::Home));
    connect(m_ui->forumLink, &LinkLabel::clicked, this, opens(WebPage::Home));
    fitToTextCentred(m_ui->websiteLink, kBannerCentreTwips);
    fitToTextCentred(m_ui->forumLink, kBannerCentreTwips);
    centreOnScreen(this);

    // Addresses in the text become links; a click opens only web pages.
    new WebAddressMarker(m_ui->reportText->document());
    connect(m_ui->reportText, &QTextBrowser::anchorClicked, this, &ReportDocumentWindow::openLink);
    connect(m_ui->reportText, &QTextBrowser::selectionChanged, this,
            [this] { m_selected = m_ui->reportText->textCursor(); });
    buildReportDocument(*m_ui->reportText->document(), report, homePage());
    // The printed document's title.
    m_ui->reportText->document()->setMetaInformation(
        QTextDocument::DocumentTitle, QStringLiteral("Devore Zudadoror Report - ") + report.birth.name);
    // The document opens at its first line, with nothing selected.
    m_ui->reportText->moveCursor(QTextCursor::Start);
    // First in the tab order; the window would otherwise open on Save, which
    // comes first among its children.
    m_ui->reportText->setFocus();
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

QTextCursor ReportDocumentWindow::userSelection() const {
    const QTextCursor cursor = m_ui->reportText->textCursor();
    if (cursor.hasSelection() && cursor.selectionStart() == m_selected.selectionStart() &&
        cursor.selectionEnd() == m_selected.selectionEnd())
        return cursor;
    return QTextCursor(m_ui->reportText->document());
}

void ReportDocumentWindow::print() {
    QString failure;
    if (PrintingInterface *module = printing(&failure))
        failure = module->printDocument(m_dialogs, this, *m_ui->reportText->document(), userSelection());
    if (!failure.isEmpty())
        m_dialogs.message(this, QMessageBox::Critical,
                          QStringLiteral("The report could not be printed.\n") + failure);
}

} // namespace orva
