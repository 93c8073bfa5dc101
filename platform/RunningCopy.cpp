#include "platform/RunningCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace orva {

namespace {
constexpr qint64 kLongestLine = 64 * 1024; // a path, with room to spare
const QByteArray kTaken = QByteArrayLiteral("ok\n");
} // namespace

RunningCopyLink::RunningCopyLink(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath)) {}

RunningCopyLink::~RunningCopyLink() = default;

QString RunningCopyLink::defaultSocketPath() {
    // The same folder as the running-copy lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/" ORVA_EXECUTABLE ".socket");
}

bool RunningCopyLink::listen(std::function<void(const QString &)> received) {
    m_received = std::move(received);
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &RunningCopyLink::acceptConnection);
    if (m_server->listen(m_socketPath))
        return true;
    // Only the lock holder listens, so a socket already there was left by a
    // copy that is gone.
    QLocalServer::removeServer(m_socketPath);
    return m_server->listen(m_socketPath);
}

void RunningCopyLink::acceptConnection() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // Half a line: wait for the rest, but not without end.
                if (socket->bytesAvailable() > kLongestLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine();
            if (line.size() > kLongestLine) {
                socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(line.chopped(1));
            socket->write(kTaken);
            socket->disconnectFromServer();
            // Opened from the event loop, once this connection is done with:
            // opening may show a message and wait.
            if (!path.isEmpty())
                QMetaObject::invokeMethod(
                    this,
                    [this, path] {
                        if (m_received)
                            m_received(path);
                    },
                    Qt::QueuedConnection);
        });
    }
}

bool RunningCopyLink::handOver(const QString &socketPath, const QString &path, int timeoutMs) {
    if (path.isEmpty() || path.contains(QLatin1Char('\n')))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy listens a moment after it took the lock: try again
    // until the deadline.
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return socket.readLine(kTaken.size() + 1) == kTaken;
}

} // namespace orva
