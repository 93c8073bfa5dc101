#include "files/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva {

namespace {

// The read-only mark of a file or folder is its owner's write permission, as
// the file dialogs read it.
constexpr mode_t kOwnerWrite = S_IWUSR;

QString reasonFor(int code) {
    return code != 0 ? qt_error_string(code) : QStringLiteral("The file could not be written.");
}

// The file the bytes go to: a symbolic link's target, so the link stays.
QString finalPath(const QString &path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.canonicalFilePath();
        if (!target.isEmpty())
            return target;
        // A dangling link: the file is created where it points.
        return QDir(info.absolutePath()).absoluteFilePath(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

// Writes everything, however the system splits it; false with errno set.
bool writeAll(int fd, const char *data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(qMin<qint64>(size, SSIZE_MAX)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Best effort: makes the new name itself last through a power cut.
void syncFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString writeRefusal(const QString &path) {
    const QString target = finalPath(path);
    const QFileInfo info(target);
    if (info.isDir())
        return QStringLiteral("There is a folder of that name.");
    const QString folder = info.absolutePath();
    struct stat folderStat {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        return QStringLiteral("The folder does not exist.");

    const QByteArray nativeFile = QFile::encodeName(target);
    struct stat fileStat {};
    if (::stat(nativeFile.constData(), &fileStat) == 0) {
        if (!S_ISREG(fileStat.st_mode))
            return QStringLiteral("It is not an ordinary file.");
        // The read-only attribute belongs to the file, not to who asks.
        if ((fileStat.st_mode & kOwnerWrite) == 0 || ::access(nativeFile.constData(), W_OK) != 0)
            return QStringLiteral("The file is read-only.");
    }
    // The new file is made beside the old one, so the folder must take it.
    if ((folderStat.st_mode & kOwnerWrite) == 0 || ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("The folder is write-protected.");
    return {};
}

QString temporaryBeside(const QString &path, QString *reason) {
    const QFileInfo info(finalPath(path));
    // Named after the file, so a copy left by a crash says what it was.
    QByteArray name = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + info.fileName()) +
                      QByteArrayLiteral(".XXXXXX");
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = reasonFor(errno);
        return {};
    }
    // The new file gets the old one's permissions, else those of a new file.
    struct stat old {};
    const mode_t mode = ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &old) == 0
                            ? (old.st_mode & 07777)
                            : (0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0) {
        if (reason)
            *reason = reasonFor(errno);
        ::close(fd);
        ::unlink(name.constData());
        return {};
    }
    ::close(fd);
    return QFile::decodeName(name);
}

QString replaceWith(const QString &temporary, const QString &path) {
    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    const QString target = finalPath(path);
    int failure = 0;
    const int fd = ::open(nativeTemporary.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        failure = errno;
    } else {
        // A file system that cannot flush (EINVAL) has nothing more to write.
        if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
            failure = errno;
        ::close(fd);
    }
    if (failure == 0 && ::rename(nativeTemporary.constData(), QFile::encodeName(target).constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(nativeTemporary.constData());
        return reasonFor(failure);
    }
    syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
    return {};
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes) {
    if (const QString refused = writeRefusal(path); !refused.isEmpty())
        return refused;
    QString reason;
    const QString temporary = temporaryBeside(path, &reason);
    if (temporary.isEmpty())
        return reason;

    const QByteArray nativeTemporary = QFile::encodeName(temporary);
    int failure = 0;
    const int fd = ::open(nativeTemporary.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0 || !writeAll(fd, bytes.constData(), bytes.size()))
        failure = errno;
    if (fd >= 0 && ::close(fd) != 0 && failure == 0 && errno != EINTR)
        failure = errno;
    if (failure != 0) {
        ::unlink(nativeTemporary.constData());
        return reasonFor(failure);
    }
    return replaceWith(temporary, path);
}

} // namespace orva
