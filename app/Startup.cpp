/*
 * Decides at launch whether this process becomes the running copy. If another copy runs, it hands
 * over the command-line file or tells the user. Otherwise it routes later hand-overs into the
 * session and starts it.
 */
#include "app/Startup.h"

#include "app/Session.h"
#include "app/UpdateReminder.h"
#include "platform/Dialogs.h"
#include "platform/RunningCopy.h"

#include <QFileInfo>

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
    m_runningCopy = std::make_unique<RunningCopy>();
    if (m_runningCopy->anotherRuns()) {
        // The running copy may have another working folder.
        if (!file.isEmpty() && m_runningCopy->handOver(QFileInfo(file).absoluteFilePath()))
            return 0;
        m_dialogs.message(nullptr, QMessageBox::Information,
                          QStringLiteral("Application is already running"));
        return 0;
    }
    m_runningCopy->acceptHandOvers([this](const QString &path) { m_session.openHandedOver(path); });
    m_session.start(file);
    return std::nullopt;
}

} // namespace orva
