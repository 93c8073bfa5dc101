#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orva {

class Clock;
class Desktop;
class Dialogs;
class RunningCopyLink;
class RunningCopyLock;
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
    // True when another copy of the program already runs for this user.
    bool anotherCopyRunning();
    // Where the running copy listens for reports handed over.
    QString handOverSocket() const;
    // Hands a report file to the copy that runs already; true once it has taken it.
    bool handOverToRunningCopy(const QString &path);
    // While this copy runs, `open` receives every report file a later copy hands over.
    void acceptHandOvers(std::function<void(const QString &)> open);

    Session &m_session;
    Dialogs &m_dialogs;
    std::unique_ptr<RunningCopyLock> m_lock;
    QString m_lockProblem;
    std::unique_ptr<RunningCopyLink> m_link;
};

} // namespace orva
