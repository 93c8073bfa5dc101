#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace orva {

// The Windows-1252 code page that saved reports are written in. Every
// character of a text stands for one byte of that code page.
namespace cp1252 {

// The byte of `ch`, or -1 when the code page has none for it.
int code(QChar ch);
// The character of a byte. Total: the five bytes the code page leaves
// unassigned give the C1 control characters of the same number.
QChar character(uchar code);

// Characters without a byte are left out.
QByteArray fromUnicode(const QString &text);
QString toUnicode(QByteArrayView bytes);

} // namespace cp1252

// The line encoding of saved reports and of the stored reminder date: every
// character's byte is raised (encode) or lowered (decode) by 85; a character
// whose new byte would fall outside 0-255, or that has no byte, is left out.
QString encodeText(const QString &text);
QString decodeText(const QString &text);

} // namespace orva
