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
class Clock;
class Desktop;
class Dialogs;
class Settings;

// The current report and the windows: which shows when, the exit flow and
// the end. Windows are created on first use and destroyed when closed; the
// windows only emit what the user asked for.
class Session : public QObject {
    Q_OBJECT
public:
    Session(Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings, QObject *parent = nullptr);
    ~Session() override;

    // Seeds the random draw, shows the entry window and draws its offer
    // label. With a report file (`file`, as given on the command line) the
    // report is opened.
    void start(const QString &file = QString());
    // What became of a report file: refused by its name, taken into the
    // entry window but refused by its check, or shown.
    enum class FileOpened { NameRefused, EntryRefused, Shown };
    // Opens a saved report as the Open command does after its dialog.
    FileOpened openReportFile(const QString &path);
    // Opens a report another copy handed over, whatever shows now, once no
    // message box or dialog waits for an answer.
    void openHandedOver(const QString &path);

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
    // Saves `report`, the one the user asked to save.
    void saveReport(const orva::Report &report);
    void back();
    void showAbout();
    void showExitWindow();
    // Closes every window, flushes the settings and ends the program with `code`.
    void end(int code = 0);

Q_SIGNALS:
    // A new entry window is about to be made.
    void entryWindowOpening();
    // The program is to end with `code`.
    void finished(int code);

private:
    EntryWindow *ensureEntryWindow();
    ExitWindow *ensureExitWindow();
    ReportView *ensureReportView();
    void hideExitWindow();
    void closeReportWindows();
    void leaveReport();
    void drawOffer();
    void bringToFront();
    template <class Window> Window *adopt(Window *window);

    Dialogs &m_dialogs;
    Desktop &m_desktop;
    Clock &m_clock;
    Settings &m_settings;
    QPointer<EntryWindow> m_entry;
    QPointer<ReportView> m_view;
    QPointer<ReportFrame> m_frame;
    QPointer<ReportDocumentWindow> m_document;
    QPointer<ExitWindow> m_exit;
    QPointer<AboutDialog> m_about;
    std::optional<Report> m_report;
    // After end(), nothing opens again.
    bool m_ended = false;
};

} // namespace orva
