#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

// The line encoding of saved report files and of the stored setting, and the
// Windows-1252 code page those files are written in. Every character of a
// text stands for one byte of that code page.
namespace modHelp {

// The Windows-1252 byte of `ch`, or -1 when the code page has none for it.
int cp1252Code(QChar ch);
// The character of a Windows-1252 byte. Total: the five bytes the code page
// leaves unassigned give the C1 control characters of the same number.
QChar cp1252Char(uchar code);

// Characters without a Windows-1252 byte are left out.
QByteArray toCp1252(const QString &text);
QString fromCp1252(QByteArrayView bytes);

// Raise (Encode) or lower (Decode) every character's byte by 85; a character
// whose new byte would fall outside 0–255, or that has no byte, is left out.
QString EncodeText(const QString &text);
QString DecodeText(const QString &text);

} // namespace modHelp
