#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orva {

class Clock;
class Desktop;
class Dialogs;
class RunningCopy;
class Session;
class Settings;

// The program's start: the single running copy (its lock, and the hand-over
// of a report to the copy that runs already) and the update reminder.
class Startup {
public:
    Startup(Session &session, Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings);
    ~Startup();
    Startup(const Startup &) = delete;
    Startup &operator=(const Startup &) = delete;

    // Refuses a second copy, or starts the session with `file` (as given on
    // the command line). A second copy hands the file to the running copy
    // and ends without a word. The exit code when the program ends at once;
    // nothing when it runs.
    std::optional<int> start(const QString &file = QString());

private:
    Session &m_session;
    Dialogs &m_dialogs;
    std::unique_ptr<RunningCopy> m_runningCopy;
};

} // namespace orva
