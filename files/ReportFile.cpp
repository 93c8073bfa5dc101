#include "files/ReportFile.h"

#include "files/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVarLengthArray>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva {

namespace {

// Splits bytes into lines as they arrive, so a huge file is never held whole.
class LineScanner {
public:
    explicit LineScanner(const ReadLimits &limits)
        : m_limits(limits) {}

    // False once no more input is wanted.
    bool feed(QByteArrayView data) {
        for (const char byte : data) {
            if (m_done)
                return false;
            if (++m_scanned > m_limits.scanBytes) {
                // The line cut here would be incomplete: it and the rest are not read.
                m_done = true;
                return false;
            }
            if (m_pendingCr) {
                m_pendingCr = false;
                if (byte == '\n') {
                    endLine();
                    continue;
                }
                append('\r');
            }
            if (byte == '\r')
                m_pendingCr = true;
            else
                append(byte);
        }
        return !m_done;
    }

    QStringList finish() {
        if (!m_done) {
            if (m_pendingCr)
                append('\r');
            if (!m_current.isEmpty() || m_overlong)
                endLine();
        }
        QStringList decoded;
        for (const QByteArray &line : std::as_const(m_lines))
            decoded.append(decodeText(cp1252::toUnicode(line)));
        return decoded;
    }

private:
    void append(char byte) {
        if (m_overlong)
            return;
        if (m_current.size() >= m_limits.lineBytes) {
            m_overlong = true;
            m_current.clear();
            return;
        }
        m_current.append(byte);
    }

    void endLine() {
        m_lines.append(m_overlong ? QByteArray() : m_current);
        m_current.clear();
        m_overlong = false;
        if (m_lines.size() == kReportLineCount)
            m_done = true;
    }

    ReadLimits m_limits;
    QList<QByteArray> m_lines;
    QByteArray m_current;
    qsizetype m_scanned = 0;
    bool m_overlong = false;
    bool m_pendingCr = false;
    bool m_done = false;
};

// The system's reason for the last failed call; Qt itself often says only
// "Unknown error" for a failed save.
QString systemReason() {
    const int code = errno;
    return code != 0 ? qt_error_string(code) : QStringLiteral("The file could not be written.");
}

// Empty on success, else why the file could not be written. The bytes go to
// a temporary file that replaces the old one only when complete, so a failed
// save never leaves a damaged or emptied report behind.
QString writeBytes(const QString &path, const QByteArray &bytes) {
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("There is a folder of that name.");
    if (!target.dir().exists())
        return QStringLiteral("The folder does not exist.");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("The file is read-only.");

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return systemReason();
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString reason = systemReason();
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit())
        return systemReason();
    return {};
}

} // namespace

QByteArray encodeLines(const QStringList &values) {
    QByteArray bytes;
    for (const QString &value : values) {
        bytes.append(cp1252::fromUnicode(encodeText(value)));
        bytes.append("\r\n");
    }
    return bytes;
}

QByteArray encodeReport(const BirthData &birth) {
    return encodeLines(
        {birth.name, QString::number(birth.day), birth.monthName(), QString::number(birth.year)});
}

QStringList decodeLines(QByteArrayView data, const ReadLimits &limits) {
    LineScanner scanner(limits);
    scanner.feed(data);
    return scanner.finish();
}

QStringList readLines(QIODevice &device, const ReadLimits &limits, qsizetype chunkBytes) {
    LineScanner scanner(limits);
    QVarLengthArray<char, 4096> buffer(qMax<qsizetype>(1, chunkBytes));
    for (;;) {
        const qint64 got = device.read(buffer.data(), buffer.size());
        if (got <= 0 || !scanner.feed(QByteArrayView(buffer.data(), got)))
            break;
    }
    return scanner.finish();
}

QStringList readFile(const QString &path, const ReadLimits &limits) {
    // Opened without blocking and checked on the open handle, so a pipe or
    // device chosen by name is refused before anything waits on it.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return readLines(file, limits);
}

bool hasReportName(const QString &path) {
    return path.endsWith(QStringLiteral("flo"), Qt::CaseSensitive);
}

SavedEntry readReport(const QString &path) {
    return savedEntryFromTexts(readFile(path));
}

QString writeReport(const QString &path, const BirthData &birth) {
    return writeBytes(path, encodeReport(birth));
}

} // namespace orva
