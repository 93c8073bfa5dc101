/*
 * A PDF target is printed into a temporary file beside it. That file moves into place only when
 * the printer reported no error and the file ends with its end-of-file mark. Otherwise it is
 * removed and the reason is returned. Other printers print directly, and only their final state is
 * checked.
 */
#include "printing/PrintToFile.h"

#include "files/AtomicWrite.h"

#include <QFile>
#include <QPrinter>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orva {

namespace {

// A PDF is complete once its end-of-file mark is written.
bool completePdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    // Only the last 1024 bytes are searched; a file shorter than that is read whole.
    file.seek(qMax<qint64>(0, file.size() - 1024));
    return file.readAll().contains("%%EOF");
}

// The printer does not tell why its file stayed short; one more block at its
// end meets what its writes met (a full disk, a file-size limit).
QString whyIncomplete(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        static const char block[64 * 1024] = {};
        const ssize_t written = ::write(fd, block, sizeof block);
        const int code = errno;
        ::close(fd);
        // A short write with no error code counts as a full disk. A full block that fits falls
        // through to the general message.
        if (written < 0 || written < ssize_t(sizeof block))
            return qt_error_string(written < 0 ? code : ENOSPC);
    }
    return QStringLiteral("The printer could not write the whole file.");
}

} // namespace

QString printToFile(QPrinter &printer, const std::function<void(QPrinter &)> &print) {
    const QString target = printer.outputFileName();
    // With no PDF file to write, nothing is staged and the printer's own state decides the result.
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
        print(printer);
        return printer.printerState() == QPrinter::Error ? QStringLiteral("The printer reported an error.")
                                                         : QString();
    }
    if (const QString refused = writeRefusal(target); !refused.isEmpty())
        return refused;
    QString reason;
    const QString temporary = temporaryBeside(target, &reason);
    if (temporary.isEmpty())
        return reason;

    printer.setOutputFileName(temporary);
    print(printer);
    // The target name is restored so the printer names the user's file again, whatever the
    // outcome.
    printer.setOutputFileName(target);

    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        reason = QStringLiteral("The printer reported an error.");
    else if (!completePdf(temporary))
        reason = whyIncomplete(temporary);
    if (!reason.isEmpty()) {
        QFile::remove(temporary);
        return reason;
    }
    // The complete temporary takes the target's place, and replaceWith's answer becomes the
    // result.
    return replaceWith(temporary, target);
}

} // namespace orva
