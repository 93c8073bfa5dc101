#include "platform/RunningCopy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orva {

namespace {

constexpr qsizetype kLongestLine = 64 * 1024; // a path, with room to spare
constexpr int kPatienceMs = 5000;             // for a caller to send its line
const QByteArray kTaken = QByteArrayLiteral("ok\n");

// The socket's address; false when the path doesn't fit one.
bool addressOf(const QString &socketPath, sockaddr_un &address) {
    const QByteArray native = QFile::encodeName(socketPath);
    std::memset(&address, 0, sizeof address);
    if (native.isEmpty() || static_cast<size_t>(native.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline) {
    pollfd watched{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// One caller of the running copy: reads its line, confirms it and hands the
// path on. A caller that sends too much, or nothing for too long, is dropped.
class IncomingHandOver : public QObject {
public:
    IncomingHandOver(int fd, std::function<void(const QString &)> received, QObject *parent)
        : QObject(parent)
        , m_fd(fd)
        , m_notifier(fd, QSocketNotifier::Read, this)
        , m_received(std::move(received)) {
        connect(&m_notifier, &QSocketNotifier::activated, this, &IncomingHandOver::readSome);
        QTimer::singleShot(kPatienceMs, this, &IncomingHandOver::finish);
    }

    ~IncomingHandOver() override { ::close(m_fd); }

private:
    void readSome() {
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(m_fd, chunk, sizeof chunk);
            if (got > 0) {
                m_line.append(chunk, got);
                if (m_line.contains('\n') || m_line.size() > kLongestLine)
                    break;
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest of the line is still on its way
            finish();   // gone before a whole line
            return;
        }
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0 || end > kLongestLine) {
            finish();
            return;
        }
        const QString path = QString::fromUtf8(m_line.left(end));
        // A few bytes into a fresh socket: this never waits.
        [[maybe_unused]] const ssize_t sent = ::send(m_fd, kTaken.constData(), kTaken.size(), MSG_NOSIGNAL);
        finish();
        // Opened from the event loop, once this caller is done with: opening
        // may show a message and wait.
        if (!path.isEmpty() && m_received)
            QTimer::singleShot(0, parent(), [received = m_received, path] { received(path); });
    }

    void finish() {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    std::function<void(const QString &)> m_received;
    QByteArray m_line;
};

} // namespace

RunningCopyLink::RunningCopyLink(QString socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(std::move(socketPath)) {}

RunningCopyLink::~RunningCopyLink() {
    stopListening();
}

QString RunningCopyLink::socketPathIn(const QString &folder) {
    return folder + QStringLiteral("/" ORVA_EXECUTABLE ".socket");
}

bool RunningCopyLink::listen(std::function<void(const QString &)> received) {
    stopListening();
    m_received = std::move(received);
    sockaddr_un address;
    if (!addressOf(m_socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only the lock holder listens, so a socket already there was left by a
    // copy that is gone.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RunningCopyLink::acceptConnections);
    return true;
}

void RunningCopyLink::stopListening() {
    if (m_listener < 0)
        return;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_listener);
    m_listener = -1;
    ::unlink(QFile::encodeName(m_socketPath).constData());
}

void RunningCopyLink::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd >= 0) {
            new IncomingHandOver(fd, m_received, this);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        return; // none waiting (or none to be had now; the notifier calls again)
    }
}

bool RunningCopyLink::handOver(const QString &socketPath, const QString &path, int timeoutMs) {
    sockaddr_un address;
    if (path.isEmpty() || path.contains(QLatin1Char('\n')) || !addressOf(socketPath, address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    int fd = -1;
    // The running copy listens a moment after it took the lock: try again
    // until the deadline.
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    const auto done = [fd](bool result) {
        ::close(fd);
        return result;
    };

    const QByteArray line = path.toUtf8() + '\n';
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t sent =
            ::send(fd, line.constData() + written, static_cast<size_t>(line.size() - written), MSG_NOSIGNAL);
        if (sent > 0) {
            written += sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
            continue;
        return done(false);
    }

    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= kTaken.size()) {
        char chunk[16];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            reply.append(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLIN, deadline))
            continue;
        return done(false);
    }
    return done(reply == kTaken);
}

} // namespace orva
