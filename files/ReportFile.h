#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QIODevice;

// The saved report file without any window: four values, one encoded line
// each, every line ended by CR LF.
namespace reportfile {

// Bounds that keep a wrong or hostile file from costing time or memory.
struct ReadLimits {
    qsizetype lineBytes = 4096;    // a longer line reads as empty text
    qsizetype scanBytes = 1 << 20; // lines starting or ending beyond this are not read
};

constexpr int kLineCount = 4;

// The file's bytes for `values` (name, day, month, year), each through EncodeText.
QByteArray encodeLines(const QStringList &values);

// The decoded first lines (at most four) of a file's contents. A line ends at
// CR LF; the last one may end at the end of the data instead.
QStringList decodeLines(QByteArrayView data, const ReadLimits &limits = {});
// The same, read from an open device in chunks of `chunkBytes`.
QStringList readLines(QIODevice &device, const ReadLimits &limits = {}, qsizetype chunkBytes = 4096);
// The same, read from a file. Anything that is not a readable regular file
// (missing, a folder, a pipe, a device) has no lines; opening never blocks.
QStringList readFile(const QString &path, const ReadLimits &limits = {});

} // namespace reportfile
