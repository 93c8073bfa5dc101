#pragma once

#include "engine/Report.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace orva {

class AboutDialog;
class EntryWindow;
class ExitWindow;
class ReportDocumentWindow;
class ReportFrame;
class ReportView;
class Seam;

// Decides which window shows when. Owns the program's start, the single
// running copy, the update reminder, the current report, the exit flow and
// the end. Windows are created on first use and destroyed when closed; the
// windows only emit what the user asked for.
class Controller : public QObject {
    Q_OBJECT
public:
    explicit Controller(Seam &seam, QObject *parent = nullptr);
    ~Controller() override;

    // Refuses a second copy, seeds the random draw, runs the update reminder,
    // shows the entry window and draws its offer label. With a report file
    // (`file`, as given on the command line) the report is opened; a second
    // copy hands the file to the running copy and ends without a word.
    void start(const QString &file = QString());
    // Opens a saved report as the Open command does after its dialog.
    void openReportFile(const QString &path);

    // The windows that exist now, or nullptr.
    EntryWindow *entryWindow() const;
    ReportView *reportView() const;
    ReportFrame *reportFrame() const;
    ReportDocumentWindow *documentWindow() const;
    ExitWindow *exitWindow() const;
    AboutDialog *aboutDialog() const;

    // The report being shown, if any.
    const std::optional<Report> &currentReport() const { return m_report; }

public Q_SLOTS:
    void showReport(const orva::BirthData &birth);
    void openReport();
    void showDocument();
    void saveReport();
    void back();
    void showAbout();
    void showExitWindow();
    // Closes every window, flushes the settings and ends the program with `code`.
    void end(int code = 0);

private:
    EntryWindow *ensureEntryWindow();
    ExitWindow *ensureExitWindow();
    ReportView *ensureReportView();
    void hideExitWindow();
    void closeReportWindows();
    void drawOffer();
    void openHandedOver(const QString &path);
    void bringToFront();
    template <class Window> Window *adopt(Window *window);

    Seam &m_seam;
    QPointer<EntryWindow> m_entry;
    QPointer<ReportView> m_view;
    QPointer<ReportFrame> m_frame;
    QPointer<ReportDocumentWindow> m_document;
    QPointer<ExitWindow> m_exit;
    QPointer<AboutDialog> m_about;
    std::optional<Report> m_report;
    bool m_ending = false;
};

} // namespace orva
