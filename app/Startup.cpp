#include "app/Startup.h"

#include "app/Session.h"
#include "app/UpdateReminder.h"
#include "platform/Dialogs.h"
#include "platform/RunningCopy.h"
#include "platform/RunningCopyLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace orva {

Startup::Startup(Session &session, Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings)
    : m_session(session)
    , m_dialogs(dialogs) {
    // Asked before each new entry window; once today is stored it stays quiet.
    QObject::connect(
        &session, &Session::entryWindowOpening, &session,
        [&dialogs, &desktop, &clock, &settings] { checkUpdateReminder(dialogs, desktop, clock, settings); });
}

Startup::~Startup() = default;

std::optional<int> Startup::start(const QString &file) {
    if (anotherCopyRunning()) {
        // The running copy may have another working folder.
        if (!file.isEmpty() && handOverToRunningCopy(QFileInfo(file).absoluteFilePath()))
            return 0;
        m_dialogs.message(nullptr, QMessageBox::Information,
                          QStringLiteral("Application is already running"));
        return 0;
    }
    if (!m_lockProblem.isEmpty()) {
        m_dialogs.message(nullptr, QMessageBox::Critical,
                          QStringLiteral("The program cannot make sure that it runs only once.\n") +
                              m_lockProblem);
        return 1;
    }
    acceptHandOvers([this](const QString &path) { m_session.openHandedOver(path); });
    m_session.start(file);
    return std::nullopt;
}

static QString runtimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

bool Startup::anotherCopyRunning() {
    const QString runtime = runtimeFolder();
    // A runtime folder that cannot hold the lock (full, read-only) gives way
    // to a private folder in the user's cache.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QStringList folders{runtime};
    if (!cache.isEmpty())
        folders.append(cache + QStringLiteral("/" ORVA_EXECUTABLE));
    m_lock = std::make_unique<RunningCopyLock>(folders);
    m_lockProblem.clear();
    switch (m_lock->claim()) {
    case RunningCopyLock::Outcome::Claimed:
        return false;
    case RunningCopyLock::Outcome::AnotherRuns:
        return true;
    case RunningCopyLock::Outcome::Failed:
        m_lockProblem = m_lock->reason();
        return false;
    }
    return false;
}

QString Startup::handOverSocket() const {
    // Beside the lock, wherever that had to go.
    const QString lockFolder = m_lock ? m_lock->folder() : QString();
    return RunningCopyLink::socketPathIn(lockFolder.isEmpty() ? runtimeFolder() : lockFolder);
}

bool Startup::handOverToRunningCopy(const QString &path) {
    // Long enough for a copy that is busy starting up or drawing a report.
    constexpr int kTimeoutMs = 5000;
    return RunningCopyLink::handOver(handOverSocket(), path, kTimeoutMs);
}

void Startup::acceptHandOvers(std::function<void(const QString &)> open) {
    m_link = std::make_unique<RunningCopyLink>(handOverSocket());
    m_link->listen(std::move(open));
}

} // namespace orva
