#include "app/Controller.h"

#include "app/UpdateReminder.h"
#include "files/ReportFile.h"
#include "platform/Appearance.h"
#include "platform/Seam.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"
#include "windows/common/WindowPlacement.h"

#include <QDialog>
#include <QFileInfo>

#include <cmath>

namespace orva {

namespace {

FileDialogOptions saveReportDialog() {
    FileDialogOptions options;
    options.title = QStringLiteral("Orva Free Devore Zudadoror");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror | *.flo");
    options.defaultSuffix = QStringLiteral("flo");
    options.confirmOverwrite = true;
    options.refuseReadOnly = true;
    return options;
}

FileDialogOptions openReportDialog() {
    FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)|*.flo");
    options.defaultSuffix = QStringLiteral("flo");
    options.fileMustExist = true;
    options.refuseReadOnly = true;
    return options;
}

} // namespace

Controller::Controller(Seam &seam, QObject *parent)
    : QObject(parent)
    , m_seam(seam) {}

Controller::~Controller() {
    // Children first: the document window and the view go with their owners.
    delete m_document.data();
    delete m_about.data();
    delete m_frame.data();
    delete m_view.data();
    delete m_exit.data();
    delete m_entry.data();
}

EntryWindow *Controller::entryWindow() const {
    return m_entry;
}
ReportView *Controller::reportView() const {
    return m_view;
}
ReportFrame *Controller::reportFrame() const {
    return m_frame;
}
ReportDocumentWindow *Controller::documentWindow() const {
    return m_document;
}
ExitWindow *Controller::exitWindow() const {
    return m_exit;
}
AboutDialog *Controller::aboutDialog() const {
    return m_about;
}

template <class Window> Window *Controller::adopt(Window *window) {
    // Closing a window destroys it; the next use creates it afresh.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void Controller::start(const QString &file) {
    if (m_seam.anotherCopyRunning()) {
        // The running copy may have another working folder.
        if (!file.isEmpty() && m_seam.handOverToRunningCopy(QFileInfo(file).absoluteFilePath())) {
            end();
            return;
        }
        m_seam.message(nullptr, QStringLiteral("Application is already running"), MsgIcon::Information,
                       MsgButtons::Ok);
        end();
        return;
    }
    if (const QString problem = m_seam.runningCopyProblem(); !problem.isEmpty()) {
        m_seam.message(nullptr,
                       QStringLiteral("The program cannot make sure that it runs only once.\n") + problem,
                       MsgIcon::Critical, MsgButtons::Ok);
        end(1);
        return;
    }
    m_seam.acceptHandOvers([this](const QString &path) { openHandedOver(path); });
    m_seam.seedRandom();
    checkUpdateReminder(m_seam);
    setProgramIconAfterFirstPaint(ensureEntryWindow());
    m_entry->show();
    drawOffer();
    if (!file.isEmpty())
        openReportFile(file);
}

void Controller::openHandedOver(const QString &path) {
    if (m_ending)
        return;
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
    openReportFile(path);
    bringToFront();
}

void Controller::bringToFront() {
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

EntryWindow *Controller::ensureEntryWindow() {
    if (m_entry)
        return m_entry;
    // Each new entry window asks the reminder again; right after start-up it
    // finds today's date and stays quiet.
    checkUpdateReminder(m_seam);
    m_entry = adopt(new EntryWindow(m_seam));
    connect(m_entry, &EntryWindow::reportRequested, this, &Controller::showReport);
    connect(m_entry, &EntryWindow::openRequested, this, &Controller::openReport);
    connect(m_entry, &EntryWindow::aboutRequested, this, &Controller::showAbout);
    connect(m_entry, &EntryWindow::closed, this, &Controller::showExitWindow);
    return m_entry;
}

void Controller::drawOffer() {
    if (!m_entry)
        return;
    const float r = m_seam.randomUnit();
    // Single precision and round-half-to-even, so 1 and 7 come up half as often.
    const auto drawn = static_cast<qint16>(std::nearbyint(r * 6.0f + 1.0f));
    if (drawn == 1 || drawn == 3 || drawn == 5)
        m_entry->bringToFront(EntryWindow::Offer::CoBrand);
    else if (drawn == 2 || drawn == 4 || drawn == 6)
        m_entry->bringToFront(EntryWindow::Offer::FullBrand);
}

ReportView *Controller::ensureReportView() {
    if (m_view)
        return m_view;
    m_view = adopt(new ReportView(m_seam));
    connect(m_view, &ReportView::documentRequested, this, &Controller::showDocument);
    connect(m_view, &ReportView::backRequested, this, &Controller::back);
    connect(m_view, &ReportView::exitRequested, this, [this] {
        closeReportWindows();
        showExitWindow();
    });
    connect(m_view, &ReportView::aboutRequested, this, &Controller::showAbout);
    connect(m_view, &ReportView::closed, this, &Controller::showExitWindow);
    // The report view lives in the frame; the frame exists exactly while it does.
    m_frame = adopt(new ReportFrame(m_view));
    connect(m_frame, &ReportFrame::closed, this, &Controller::showExitWindow);
    return m_view;
}

void Controller::showReport(const BirthData &birth) {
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

void Controller::closeReportWindows() {
    // Closed on purpose: their going is no reason for the exit window.
    for (QObject *window : {static_cast<QObject *>(m_view.data()), static_cast<QObject *>(m_frame.data())})
        if (window)
            disconnect(window, nullptr, this, nullptr);
    if (m_view)
        m_view->close();
    if (m_frame)
        m_frame->close();
}

void Controller::back() {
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

void Controller::showDocument() {
    if (!m_report || m_document)
        return;
    m_document = adopt(new ReportDocumentWindow(m_seam, *m_report));
    connect(m_document, &ReportDocumentWindow::saveRequested, this, &Controller::saveReport);
    m_seam.runModal(m_document);
}

void Controller::saveReport() {
    if (!m_report)
        return;
    QWidget *parent = m_document;
    const QString path = m_seam.saveFileName(parent, saveReportDialog());
    if (path.isEmpty())
        return;
    const QString failure = writeReport(path, m_report->birth);
    if (!failure.isEmpty())
        m_seam.message(parent, QStringLiteral("The report could not be saved.\n") + failure,
                       MsgIcon::Critical, MsgButtons::Ok);
}

void Controller::openReport() {
    const QString path = m_seam.openFileName(m_entry, openReportDialog());
    if (!path.isEmpty())
        openReportFile(path);
}

void Controller::openReportFile(const QString &path) {
    if (!m_entry)
        return;
    if (!hasReportName(path)) {
        m_seam.message(m_entry, QStringLiteral("Please Check The File."), MsgIcon::Critical, MsgButtons::Ok);
        return;
    }
    m_entry->showSavedEntry(readReport(path));
    m_entry->proceed();
}

void Controller::showAbout() {
    if (m_about)
        return;
    m_about = adopt(new AboutDialog(m_seam));
    m_seam.runModal(m_about);
}

ExitWindow *Controller::ensureExitWindow() {
    if (m_exit)
        return m_exit;
    m_exit = adopt(new ExitWindow(m_seam));
    connect(m_exit, &ExitWindow::exitRequested, this, [this] { end(); });
    return m_exit;
}

void Controller::showExitWindow() {
    // While the program ends, every closing window would ask for it again.
    if (m_ending)
        return;
    ExitWindow *window = ensureExitWindow();
    if (window->isVisible())
        return;
    window->focusFirstControl();
    showActive(window);
}

void Controller::hideExitWindow() {
    // Made hidden if it does not exist yet, so it is ready when a window closes.
    ensureExitWindow()->hide();
}

void Controller::end(int code) {
    if (m_ending)
        return;
    m_ending = true;
    // Windows that belong to others go before them.
    const QList<QPointer<QWidget>> windows{m_document.data(), m_about.data(), m_exit.data(),
                                           m_view.data(),     m_frame.data(), m_entry.data()};
    for (const QPointer<QWidget> &window : windows)
        if (window)
            window->close();
    m_seam.flushSettings();
    m_seam.endProgram(code);
}

} // namespace orva
