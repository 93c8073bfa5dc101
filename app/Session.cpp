#include "app/Session.h"

#include "files/ReportFile.h"
#include "platform/Appearance.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace orva {

namespace {

// Both dialogs filter for reports and add the extension to a name without one.
FileDialogOptions saveReportDialog() {
    return {.title = QStringLiteral("Orva Free Devore Zudadoror"),
            .filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)"),
            .defaultSuffix = QStringLiteral("flo"),
            .confirmOverwrite = true,
            .refuseReadOnly = true};
}

FileDialogOptions openReportDialog() {
    return {.title = QStringLiteral("Select the source file"),
            .filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)"),
            .defaultSuffix = QStringLiteral("flo"),
            .fileMustExist = true,
            .refuseReadOnly = true};
}

} // namespace

Session::Session(Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
    , m_desktop(desktop)
    , m_clock(clock)
    , m_settings(settings) {}

Session::~Session() {
    // Children first: the document window and the view go with their owners.
    delete m_document.data();
    delete m_about.data();
    delete m_frame.data();
    delete m_view.data();
    delete m_exit.data();
    delete m_entry.data();
}

EntryWindow *Session::entryWindow() const {
    return m_entry;
}
ReportView *Session::reportView() const {
    return m_view;
}
ReportFrame *Session::reportFrame() const {
    return m_frame;
}
ReportDocumentWindow *Session::documentWindow() const {
    return m_document;
}
ExitWindow *Session::exitWindow() const {
    return m_exit;
}
AboutDialog *Session::aboutDialog() const {
    return m_about;
}

template <class Window> Window *Session::adopt(Window *window) {
    // Closing a window destroys it; the next use creates it afresh.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

namespace {

// Windows only ask to close (their close events are refused): the session
// closes them by hiding and destroying them, which asks nothing back.
void dismiss(QWidget *window) {
    if (!window)
        return;
    window->hide();
    window->deleteLater();
}

} // namespace

void Session::start(const QString &file) {
    m_clock.seedRandom();
    setProgramIconAfterFirstPaint(ensureEntryWindow());
    m_entry->show();
    drawOffer();
    if (!file.isEmpty())
        openReportFile(file);
}

void Session::openHandedOver(const QString &path) {
    if (m_ended)
        return;
    // A message box or a file or print dialog runs its own event loop with
    // the windows behind it on its stack: the file waits until it is answered.
    if (QWidget *modal = QApplication::activeModalWidget();
        modal && modal != m_document && modal != m_about) {
        constexpr int kRetryMs = 100;
        QTimer::singleShot(kRetryMs, this, [this, path] { openHandedOver(path); });
        return;
    }
    // The report document and the about box belong to the reading being
    // replaced: they close as if the user had closed them.
    for (QDialog *dialog :
         {static_cast<QDialog *>(m_document.data()), static_cast<QDialog *>(m_about.data())})
        if (dialog)
            dialog->close();
    // From the exit window too: the user asked for a reading again.
    EntryWindow *entry = ensureEntryWindow();
    if (!entry->isVisible() && !(m_frame && m_frame->isVisible())) {
        entry->show();
        hideExitWindow();
    }
    bringToFront();
    const bool reportShown = m_frame && m_frame->isVisible();
    // A refused file leaves its values in the entry window: that comes
    // forward rather than sit unseen behind a report it does not match.
    if (openReportFile(path) == FileOpened::EntryRefused && reportShown)
        back();
    bringToFront();
}

void Session::bringToFront() {
    QWidget *front = nullptr;
    if (m_frame && m_frame->isVisible())
        front = m_frame;
    else if (m_entry && m_entry->isVisible())
        front = m_entry;
    if (!front)
        return;
    front->raise();
    front->activateWindow();
}

EntryWindow *Session::ensureEntryWindow() {
    if (m_entry)
        return m_entry;
    // Each new entry window may be preceded by the update reminder.
    Q_EMIT entryWindowOpening();
    m_entry = adopt(new EntryWindow(m_dialogs, m_desktop));
    connect(m_entry, &EntryWindow::reportRequested, this, &Session::showReport);
    connect(m_entry, &EntryWindow::openRequested, this, &Session::openReport);
    connect(m_entry, &EntryWindow::aboutRequested, this, &Session::showAbout);
    connect(m_entry, &EntryWindow::closeRequested, this, [this] {
        dismiss(m_entry);
        showExitWindow();
    });
    return m_entry;
}

void Session::drawOffer() {
    if (!m_entry)
        return;
    const float r = m_clock.randomUnit();
    // Single precision and round-half-to-even, so 1 and 7 come up half as often.
    const auto drawn = static_cast<qint16>(std::nearbyint(r * 6.0f + 1.0f));
    if (drawn == 1 || drawn == 3 || drawn == 5)
        m_entry->bringToFront(EntryWindow::Offer::CoBrand);
    else if (drawn == 2 || drawn == 4 || drawn == 6)
        m_entry->bringToFront(EntryWindow::Offer::FullBrand);
}

ReportView *Session::ensureReportView() {
    if (m_view)
        return m_view;
    m_view = adopt(new ReportView(m_desktop));
    connect(m_view, &ReportView::documentRequested, this, &Session::showDocument);
    connect(m_view, &ReportView::backRequested, this, &Session::back);
    connect(m_view, &ReportView::exitRequested, this, &Session::leaveReport);
    connect(m_view, &ReportView::aboutRequested, this, &Session::showAbout);
    connect(m_view, &ReportView::closeRequested, this, &Session::leaveReport);
    // The report view lives in the frame; the frame exists exactly while it does.
    m_frame = adopt(new ReportFrame(m_view));
    connect(m_frame, &ReportFrame::closeRequested, this, &Session::leaveReport);
    return m_view;
}

void Session::showReport(const BirthData &birth) {
    std::optional<Report> report = reportFor(birth);
    if (!report)
        return;
    m_report = std::move(report);
    ensureReportView()->showReport(*m_report);
    if (m_entry)
        m_entry->hide();
    hideExitWindow();
    m_frame->showWithView();
}

void Session::closeReportWindows() {
    // The frame takes its view with it.
    dismiss(m_frame);
}

void Session::leaveReport() {
    closeReportWindows();
    showExitWindow();
}

void Session::back() {
    closeReportWindows();
    // The exit window goes before the entry window takes the keyboard, so
    // that nothing of it keeps the focus.
    hideExitWindow();
    EntryWindow *entry = ensureEntryWindow();
    entry->focusFirstControl();
    entry->show();
    entry->raise();
    entry->activateWindow();
}

void Session::showDocument() {
    if (!m_report || m_document)
        return;
    m_document = adopt(new ReportDocumentWindow(m_dialogs, m_desktop, *m_report));
    connect(m_document, &ReportDocumentWindow::saveRequested, this, &Session::saveReport);
    m_dialogs.runModal(m_document);
}

void Session::saveReport(const Report &report) {
    // A copy: a report handed over while the dialog is open replaces the
    // current one, not the one the user asked to save.
    const BirthData birth = report.birth;
    const QPointer<QWidget> parent = m_document.data();
    const QString path = m_dialogs.saveFileName(parent, saveReportDialog());
    if (path.isEmpty())
        return;
    const QString failure = writeReport(path, birth);
    if (!failure.isEmpty())
        m_dialogs.message(parent, QMessageBox::Critical,
                          QStringLiteral("The report could not be saved.\n") + failure);
}

void Session::openReport() {
    const QString path = m_dialogs.openFileName(m_entry, openReportDialog());
    if (!path.isEmpty())
        openReportFile(path);
}

Session::FileOpened Session::openReportFile(const QString &path) {
    if (!m_entry)
        return FileOpened::NameRefused;
    if (!hasReportName(path)) {
        m_dialogs.message(m_entry, QMessageBox::Critical, QStringLiteral("Please Check The File."));
        return FileOpened::NameRefused;
    }
    m_entry->showSavedEntry(readReport(path));
    return m_entry->proceed() ? FileOpened::Shown : FileOpened::EntryRefused;
}

void Session::showAbout() {
    if (m_about)
        return;
    m_about = adopt(new AboutDialog(m_desktop));
    m_dialogs.runModal(m_about);
}

ExitWindow *Session::ensureExitWindow() {
    if (m_exit)
        return m_exit;
    m_exit = adopt(new ExitWindow(m_dialogs, m_desktop, m_clock));
    connect(m_exit, &ExitWindow::exitRequested, this, [this] { end(); });
    return m_exit;
}

void Session::showExitWindow() {
    ExitWindow *window = ensureExitWindow();
    if (window->isVisible())
        return;
    window->focusFirstControl();
    showActive(window);
}

void Session::hideExitWindow() {
    // Made hidden if it does not exist yet, so it is ready when a window closes.
    ensureExitWindow()->hide();
}

void Session::end(int code) {
    m_ended = true;
    // The modal ones first, so that their event loops end.
    for (QDialog *dialog :
         {static_cast<QDialog *>(m_document.data()), static_cast<QDialog *>(m_about.data())})
        if (dialog)
            dialog->close();
    for (QWidget *window : {static_cast<QWidget *>(m_exit.data()), static_cast<QWidget *>(m_frame.data()),
                            static_cast<QWidget *>(m_entry.data())})
        dismiss(window);
    m_settings.flush();
    Q_EMIT finished(code);
}

} // namespace orva
