/*
 * Reads and writes the four-line report file: values are shifted by encodeText, turned into
 * Windows-1252 bytes and ended with CR LF, and reading runs the bytes through LineScanner, which
 * splits lines under ReadLimits and decodes them back. decodeLines, readLines and readFile all
 * feed the same scanner; writeReport hands the bytes to writeFileAtomically.
 */
#include "files/ReportFile.h"

#include "files/AtomicWrite.h"
#include "files/Cp1252.h"

#include <QFile>
#include <QVarLengthArray>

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
            // A CR is held until the next byte, even across feed calls, so a CR LF split between
            // two chunks still ends a line; a CR followed by anything else is kept as data.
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
        // After the scan limit the partial line is dropped, and data ending in CR LF adds no empty
        // extra line.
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
        // Once a line passes lineBytes its bytes are discarded; for example with lineBytes 3,
        // "abcd" keeps "abc", then "d" marks it overlong and the line is stored as empty.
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
        // The fourth complete line stops scanning, so nothing after it is read.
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
    // At least one byte, so a zero or negative chunk size still reads the data.
    QVarLengthArray<char, 4096> buffer(qMax<qsizetype>(1, chunkBytes));
    for (;;) {
        // A read error (-1) is treated like the end of the data.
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
    // QFile owns and later closes the descriptor only once its open succeeds; every failing path
    // closes it here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return readLines(file, limits);
}

bool hasReportName(const QString &path) {
    // For example "notes.xflo" passes, since no dot is required, while "notes.FLO" does not.
    return path.endsWith(QStringLiteral("flo"), Qt::CaseSensitive);
}

SavedEntry readReport(const QString &path) {
    return savedEntryFromTexts(readFile(path));
}

QString writeReport(const QString &path, const BirthData &birth) {
    return writeFileAtomically(path, encodeReport(birth));
}

} // namespace orva
