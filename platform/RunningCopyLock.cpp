#include "platform/RunningCopyLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva {

namespace {

QString reasonFor(int code) {
    return qt_error_string(code);
}

// The name the system gives the program a process runs, or empty.
QString programOf(qint64 pid) {
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    // Another user's process: its command line is still readable.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray all = cmdline.read(4096);
        return QFileInfo(QFile::decodeName(all.left(all.indexOf('\0')))).fileName();
    }
    return {};
}

QString thisProgram() {
    static const QString name = [] {
        const QString own = programOf(::getpid());
        return own.isEmpty() ? QStringLiteral(ORVA_EXECUTABLE) : own;
    }();
    return name;
}

// The largest process id the system hands out.
qint64 largestPid() {
    QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
    bool ok = false;
    qint64 value = 0;
    if (limit.open(QIODevice::ReadOnly))
        value = limit.readAll().trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : qint64(4194304);
}

bool writeAll(int fd, const QByteArray &bytes) {
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// The user's own, and nobody else may write to it.
bool isPrivate(const struct stat &info) {
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The folder, made private to the user if it was missing. Empty when it may
// hold the lock, else why not: only the user's own folder that nobody else
// may write to keeps another user from taking or faking the lock.
QString folderProblem(const QByteArray &folder) {
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0) {
        if (errno != ENOENT)
            return reasonFor(errno);
        errno = 0;
        if (!QDir().mkpath(QFile::decodeName(folder)))
            return reasonFor(errno != 0 ? errno : EACCES);
        ::chmod(folder.constData(), 0700);
        if (::stat(folder.constData(), &info) != 0)
            return reasonFor(errno);
    }
    if (!S_ISDIR(info.st_mode))
        return reasonFor(ENOTDIR);
    if (!isPrivate(info))
        return QStringLiteral("The folder is not private to the user.");
    return {};
}

} // namespace

RunningCopyLock::RunningCopyLock(QStringList folders, QString fileName)
    : m_folders(std::move(folders))
    , m_fileName(std::move(fileName)) {}

RunningCopyLock::~RunningCopyLock() {
    if (m_fd >= 0) {
        // The file stays: removing it could let a copy that has just opened
        // it think it holds a lock that a third copy could take as well.
        ::close(m_fd);
    }
}

QByteArray RunningCopyLock::contentsForThisProcess() {
    return QByteArray::number(qint64(::getpid())) + '\n' + QFile::encodeName(thisProgram()) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

bool RunningCopyLock::namesRunningCopy(const QByteArray &contents) {
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 3)
        return false;
    bool ok = false;
    const qint64 pid = lines.at(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > largestPid() || pid == qint64(::getpid()))
        return false;
    const QString host = QString::fromUtf8(lines.at(2).trimmed());
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return false; // another machine's copy cannot be asked; its lock here is left over
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    return programOf(pid) == thisProgram();
}

bool RunningCopyLock::heldIn(const QString &folder) const {
    // Another user's lock says nothing about this user's copies.
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !isPrivate(info))
        return false;
    const QByteArray file = QFile::encodeName(QDir(folder).filePath(m_fileName));
    const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool held = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        ::flock(fd, LOCK_UN);
    } else if (errno == EWOULDBLOCK) {
        held = true;
    } else {
        QFile reader;
        held = reader.open(fd, QIODevice::ReadOnly) && namesRunningCopy(reader.read(4096));
    }
    ::close(fd);
    return held;
}

RunningCopyLock::Attempt RunningCopyLock::tryFolder(const QString &folder, QString &problem) {
    problem = folderProblem(QFile::encodeName(folder));
    if (!problem.isEmpty())
        return Attempt::Unusable;
    const QString path = QDir(folder).filePath(m_fileName);
    const QByteArray file = QFile::encodeName(path);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) {
        problem = reasonFor(errno);
        return Attempt::Unusable;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = QStringLiteral("The lock is not an ordinary file.");
        return Attempt::Unusable;
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked) {
        if (errno == EWOULDBLOCK) {
            ::close(fd);
            return Attempt::Held;
        }
        // No flock() here: what the file says decides.
        QByteArray said;
        char buffer[4096];
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
        if (got > 0)
            said = QByteArray(buffer, got);
        if (namesRunningCopy(said)) {
            ::close(fd);
            return Attempt::Held;
        }
    }
    // Ours now, whatever the file said before. The words only help where
    // there is no flock(); a full disk or a file-size limit that keeps them
    // out leaves the flock() itself as good as ever.
    const QByteArray contents = contentsForThisProcess();
    if (::ftruncate(fd, 0) != 0 || !writeAll(fd, contents) || (::fsync(fd) != 0 && errno != EINVAL)) {
        const int code = errno;
        if (!locked) {
            problem = reasonFor(code);
            ::close(fd);
            return Attempt::Unusable;
        }
        [[maybe_unused]] const int emptied = ::ftruncate(fd, 0);
    }
    m_fd = fd;
    m_path = path;
    return Attempt::Claimed;
}

RunningCopyLock::Outcome RunningCopyLock::claim() {
    if (m_fd >= 0)
        return Outcome::Claimed;
    m_reason.clear();
    // A copy that had to use a later folder still counts.
    for (const QString &folder : std::as_const(m_folders)) {
        if (heldIn(folder)) {
            m_folder = folder;
            return Outcome::AnotherRuns;
        }
    }
    QStringList problems;
    for (const QString &folder : std::as_const(m_folders)) {
        QString problem;
        switch (tryFolder(folder, problem)) {
        case Attempt::Claimed:
            m_folder = folder;
            return Outcome::Claimed;
        case Attempt::Held:
            m_folder = folder;
            return Outcome::AnotherRuns;
        case Attempt::Unusable:
            problems.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(folder), problem));
            break;
        }
    }
    if (problems.isEmpty())
        problems.append(QStringLiteral("There is no folder for the lock."));
    m_reason = problems.join(QLatin1Char('\n'));
    return Outcome::Unguarded;
}

} // namespace orva
