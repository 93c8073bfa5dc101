/*
 * Converts between characters and Windows-1252 bytes, using a 32-entry table for bytes 0x80–0x9F
 * and the same number elsewhere, and builds the report line encoding by moving each character's
 * byte up or down by a fixed amount.
 */
#include "files/Cp1252.h"

namespace orva {

namespace {

constexpr int kShift = 85;

// Bytes 0x80–0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each character goes to its byte, moves by `by`, and comes back as a character; for example 'z'
// (122) encoded becomes byte 207, while byte 255 encoded would be 340 and is dropped, as is any
// decoded byte below 85.
QString shifted(const QString &text, int by) {
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        const int code = cp1252::code(ch);
        if (code < 0)
            continue;
        const int moved = code + by;
        if (moved >= 0 && moved <= 255)
            result.append(cp1252::character(static_cast<uchar>(moved)));
    }
    return result;
}

} // namespace

namespace cp1252 {

int code(QChar ch) {
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // A linear search over the 32 entries; the matching index plus 0x80 is the byte.
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QChar character(uchar code) {
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kHighControls[code - 0x80]);
    return QChar(code);
}

QByteArray fromUnicode(const QString &text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar ch : text) {
        const int code = cp1252::code(ch);
        if (code >= 0)
            bytes.append(static_cast<char>(code));
    }
    return bytes;
}

QString toUnicode(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(character(static_cast<uchar>(byte)));
    return text;
}

} // namespace cp1252

QString encodeText(const QString &text) {
    return shifted(text, kShift);
}

QString decodeText(const QString &text) {
    return shifted(text, -kShift);
}

} // namespace orva
