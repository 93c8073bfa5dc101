#include "files/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <csignal>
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

// The file the bytes go to, with every symbolic link on the way resolved one
// at a time; empty with `refusal` set where the kernel's protected_symlinks
// rule would not follow one: in a sticky folder that everybody may write, a
// link made by neither this user nor the folder's owner. A plain rename never
// passes through the kernel's own check, so it is made here.
QByteArray finalPath(const QString &path, QString *refusal) {
    constexpr int kMostLinks = 40; // the kernel's own limit
    const QString absolute = QFileInfo(path).isAbsolute() ? path : QDir::current().filePath(path);
    QByteArrayList pending = QFile::encodeName(absolute).split('/');
    QByteArray resolved; // never holds a link; empty is the root
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            resolved.truncate(qMax<qsizetype>(0, resolved.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = resolved + '/' + part;
        struct stat link {};
        if (::lstat(next.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            resolved = next; // a missing last part is the new file's name
            continue;
        }
        struct stat folder {};
        const QByteArray folderName = resolved.isEmpty() ? QByteArrayLiteral("/") : resolved;
        if (++links > kMostLinks || ::stat(folderName.constData(), &folder) != 0) {
            *refusal = reasonFor(links > kMostLinks ? ELOOP : errno);
            return {};
        }
        const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
        if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
            *refusal = QStringLiteral("It is a link that another user made in a shared folder.");
            return {};
        }
        QByteArray target(qMax<qsizetype>(link.st_size, PATH_MAX) + 1, Qt::Uninitialized);
        const ssize_t length = ::readlink(next.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size()) {
            *refusal = reasonFor(length < 0 ? errno : ENAMETOOLONG);
            return {};
        }
        target.truncate(length);
        if (target.startsWith('/'))
            resolved.clear();
        pending = target.split('/') + pending;
    }
    return resolved.isEmpty() ? QByteArrayLiteral("/") : resolved;
}

// The folder and the file name of a resolved path.
QByteArray folderOf(const QByteArray &file) {
    const qsizetype slash = file.lastIndexOf('/');
    return slash <= 0 ? QByteArrayLiteral("/") : file.left(slash);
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
    QString refused;
    const QByteArray nativeFile = finalPath(path, &refused);
    if (nativeFile.isEmpty())
        return refused;
    const QByteArray folder = folderOf(nativeFile);
    struct stat folderStat {};
    struct stat fileStat {};
    const bool exists = ::stat(nativeFile.constData(), &fileStat) == 0;
    if (exists && S_ISDIR(fileStat.st_mode))
        return QStringLiteral("There is a folder of that name.");
    if (::stat(folder.constData(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        return QStringLiteral("The folder does not exist.");
    if (exists) {
        if (!S_ISREG(fileStat.st_mode))
            return QStringLiteral("It is not an ordinary file.");
        // The read-only attribute belongs to the file, not to who asks.
        if ((fileStat.st_mode & kOwnerWrite) == 0 || ::access(nativeFile.constData(), W_OK) != 0)
            return QStringLiteral("The file is read-only.");
    }
    // The new file is made beside the old one, so the folder must take it.
    if ((folderStat.st_mode & kOwnerWrite) == 0 || ::access(folder.constData(), W_OK) != 0)
        return QStringLiteral("The folder is write-protected.");
    return {};
}

QString temporaryBeside(const QString &path, QString *reason) {
    QString refused;
    const QByteArray target = finalPath(path, &refused);
    if (target.isEmpty()) {
        if (reason)
            *reason = refused;
        return {};
    }
    const QByteArray folder = folderOf(target);
    // Named after the file, so a copy left by a crash says what it was; cut
    // short (between characters) where the name and the random part would
    // not fit the folder's longest name.
    const QByteArray suffix = QByteArrayLiteral(".XXXXXX");
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    QByteArray base = target.mid(folder.size() == 1 ? 1 : folder.size() + 1);
    qsizetype keep =
        qMax<qsizetype>(0, qMin(base.size(), qsizetype(longest > 0 ? longest : NAME_MAX) - suffix.size()));
    while (keep > 0 && keep < base.size() && (uchar(base.at(keep)) & 0xC0) == 0x80)
        --keep; // not inside a character
    base.truncate(keep);
    QByteArray name = (folder.size() == 1 ? QByteArray() : folder) + '/' + base + suffix;
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        if (reason)
            *reason = reasonFor(errno);
        return {};
    }
    // The new file gets the old one's permissions, else those of a new file.
    struct stat old {};
    const mode_t mode =
        ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~currentUmask());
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
    QString refused;
    const QByteArray target = finalPath(path, &refused);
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
    if (failure == 0 && !target.isEmpty() && ::rename(nativeTemporary.constData(), target.constData()) != 0)
        failure = errno;
    if (failure != 0 || target.isEmpty()) {
        ::unlink(nativeTemporary.constData());
        return failure != 0 ? reasonFor(failure) : refused;
    }
    syncFolder(folderOf(target));
    return {};
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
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
