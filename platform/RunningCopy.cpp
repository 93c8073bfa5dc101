#include "platform/RunningCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orva {

namespace {

constexpr qsizetype kLongestPath = 64 * 1024; // a path, with room to spare
constexpr int kPatienceMs = 5000;             // for a caller to send its path
const QByteArray kTaken = QByteArrayLiteral("ok\n");

// The socket's address: its path where that fits the address, else the same
// name reached through the open folder, whatever the folder's path length.
class SocketAddress {
public:
    explicit SocketAddress(const QString &socketPath) {
        const QByteArray native = QFile::encodeName(socketPath);
        QByteArray usable = native;
        if (static_cast<size_t>(native.size()) >= sizeof m_address.sun_path) {
            const qsizetype slash = native.lastIndexOf('/');
            const QByteArray folder = slash <= 0 ? QByteArrayLiteral("/") : native.left(slash);
            m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder < 0)
                return;
            usable = "/proc/self/fd/" + QByteArray::number(m_folder) + native.mid(slash);
        }
        if (native.isEmpty() || static_cast<size_t>(usable.size()) >= sizeof m_address.sun_path)
            return;
        m_address.sun_family = AF_UNIX;
        std::memcpy(m_address.sun_path, usable.constData(), static_cast<size_t>(usable.size()));
        m_valid = true;
    }
    ~SocketAddress() {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool valid() const { return m_valid; }
    const sockaddr *address() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t size() const { return sizeof m_address; }
    // A path that names the socket for stat(), chmod() and unlink() too.
    const char *path() const { return m_address.sun_path; }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
    bool m_valid = false;
};

// True when the process at the other end of `fd` runs as this user.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// Clears the socket's path of whatever a copy that died, or anything else,
// left there. The folder is the user's own and private to the user.
void clearPath(const char *path) {
    struct stat info {};
    if (::lstat(path, &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        QDir(QFile::decodeName(path)).removeRecursively();
    else
        ::unlink(path);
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

// One caller of the running copy: reads its path, confirms it and hands it
// on. A caller that sends too much, or nothing for too long, is dropped.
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
                if (m_line.contains('\0') || m_line.size() > kLongestPath)
                    break;
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // the rest of the line is still on its way
            finish();   // gone before a whole path
            return;
        }
        const qsizetype end = m_line.indexOf('\0');
        if (end < 0 || end > kLongestPath) {
            finish();
            return;
        }
        const QString path = QFile::decodeName(m_line.left(end));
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
    const SocketAddress address(m_socketPath);
    if (!address.valid())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // Only the lock holder listens, so a socket already there was left by a
    // copy that is gone.
    clearPath(address.path());
    if (::bind(fd, address.address(), address.size()) != 0 ||
        ::chmod(address.path(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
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
            if (peerIsThisUser(fd))
                new IncomingHandOver(fd, m_received, this);
            else
                ::close(fd);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        return; // none waiting (or none to be had now; the notifier calls again)
    }
}

bool RunningCopyLink::handOver(const QString &socketPath, const QString &path, int timeoutMs) {
    const SocketAddress address(socketPath);
    if (path.isEmpty() || path.contains(QChar(0)) || !address.valid())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    int fd = -1;
    // The running copy listens a moment after it took the lock: try again
    // until the deadline.
    for (;;) {
        // Never a path to a socket that another user made or listens on.
        struct stat socketFile {};
        if (::lstat(address.path(), &socketFile) == 0 &&
            (!S_ISSOCK(socketFile.st_mode) || socketFile.st_uid != ::geteuid()))
            return false;
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, address.address(), address.size()) == 0)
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

    if (!peerIsThisUser(fd))
        return done(false);
    const QByteArray line = QFile::encodeName(path) + '\0';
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

RunningCopy::RunningCopy()
    : RunningCopy(defaultFolders()) {}

RunningCopy::RunningCopy(QStringList folders)
    : m_lock(std::move(folders)) {}

RunningCopy::~RunningCopy() = default;

QStringList RunningCopy::defaultFolders() {
    QStringList folders;
    // Empty where the folder is unusable, as when another user has made it:
    // then no shared folder stands in for it.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        folders.append(runtime);
    // For a runtime folder that can't hold the lock (full, read-only).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty())
        folders.append(cache + QStringLiteral("/" ORVA_EXECUTABLE));
    return folders;
}

bool RunningCopy::anotherRuns() {
    switch (m_lock.claim()) {
    case RunningCopyLock::Outcome::Claimed:
        return false;
    case RunningCopyLock::Outcome::AnotherRuns:
        return true;
    case RunningCopyLock::Outcome::Unguarded:
        // Every save is atomic, so two copies can't harm a file: better to
        // run unguarded than not at all.
        std::fprintf(stderr, "%s: runs without the single-copy guard: %s\n", ORVA_EXECUTABLE,
                     qPrintable(m_lock.reason().replace(QLatin1Char('\n'), QStringLiteral("; "))));
        return false;
    }
    return false;
}

QString RunningCopy::socketPath() const {
    // Beside the lock, wherever that had to go; without a lock, nowhere.
    return m_lock.folder().isEmpty() ? QString() : RunningCopyLink::socketPathIn(m_lock.folder());
}

bool RunningCopy::handOver(const QString &path) {
    // Long enough for a copy that is busy starting up or drawing a report.
    constexpr int kTimeoutMs = 5000;
    const QString socket = socketPath();
    return !socket.isEmpty() && RunningCopyLink::handOver(socket, path, kTimeoutMs);
}

void RunningCopy::acceptHandOvers(std::function<void(const QString &)> open) {
    const QString socket = socketPath();
    if (socket.isEmpty())
        return;
    m_link = std::make_unique<RunningCopyLink>(socket);
    m_link->listen(std::move(open));
}

} // namespace orva
