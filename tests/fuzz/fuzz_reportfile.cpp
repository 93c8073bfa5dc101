// Feeds arbitrary bytes to the report-file reader and arbitrary text to the
// line encoding, and stops on any broken promise as well as on sanitizer faults.
#include "files/Cp1252.h"
#include "files/ReportFile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

void checkLines(const QStringList &lines, qsizetype lineBytes) {
    require(lines.size() <= orva::kReportLineCount);
    for (const QString &line : lines) {
        require(line.size() <= lineBytes);
        for (const QChar ch : line) {
            const int code = orva::cp1252::code(ch);
            require(code >= 0 && code <= 170);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The reader as the program runs it; whatever it reads survives a save.
    const QStringList lines = orva::decodeLines(input);
    checkLines(lines, orva::ReadLimits{}.lineBytes);
    require(orva::decodeLines(orva::encodeLines(lines)) == lines);

    // Tiny limits and odd chunk sizes, taken from the first bytes, reach the
    // line limit, the scan limit and every chunk boundary with short inputs.
    if (size >= 3) {
        const orva::ReadLimits limits{data[0] % 32, data[1] * 4};
        const qsizetype chunk = data[2] % 16 + 1;
        QByteArray payload = input.mid(3);
        QBuffer device(&payload);
        require(device.open(QIODevice::ReadOnly));
        const QStringList chunked = orva::readLines(device, limits, chunk);
        checkLines(chunked, limits.lineBytes);
        require(chunked == orva::decodeLines(payload, limits));
    }

    // Any text: encoding keeps exactly the characters with a byte up to 170,
    // and decoding gives them back.
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(input.constData()), input.size() / 2);
    QString kept;
    for (const QChar ch : text) {
        const int code = orva::cp1252::code(ch);
        if (code >= 0 && code <= 170)
            kept.append(ch);
    }
    const QString encoded = orva::encodeText(text);
    require(encoded.size() == kept.size());
    require(orva::decodeText(encoded) == kept);
    require(orva::cp1252::toUnicode(orva::cp1252::fromUnicode(encoded)) == encoded);
    return 0;
}
