#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QIODevice;

#include "engine/BirthData.h"

// The saved report file: four values (name, day, month name, year), one
// encoded line each, every line ended by CR LF.
namespace orva {

constexpr int kReportLineCount = 4;

// The longest line read back, in bytes (one a character): a name up to this
// long saved from the name box comes back unchanged.
constexpr qsizetype kLongestLine = qsizetype(1) << 20;

// Bounds that keep a wrong or hostile file from costing time or memory.
struct ReadLimits {
    qsizetype lineBytes = kLongestLine; // a longer line reads as empty text
    // Lines starting or ending beyond this are not read; room for four
    // longest lines with their CR LF.
    qsizetype scanBytes = kReportLineCount * (kLongestLine + 2);
};

// The file's bytes for `values` (name, day, month, year), each through EncodeText.
QByteArray encodeLines(const QStringList &values);
// The file's bytes for one report's birth data.
QByteArray encodeReport(const BirthData &birth);

// The decoded first lines (at most four) of a file's contents. A line ends at
// CR LF; the last one may end at the end of the data instead.
QStringList decodeLines(QByteArrayView data, const ReadLimits &limits = {});
// The same, read from an open device in chunks of `chunkBytes`.
QStringList readLines(QIODevice &device, const ReadLimits &limits = {}, qsizetype chunkBytes = 4096);
// The same, read from a file. Anything that is not a readable regular file
// (missing, a folder, a pipe, a device) has no lines; opening never blocks.
QStringList readFile(const QString &path, const ReadLimits &limits = {});

// Only a name ending in "flo", exactly in small letters, is taken for a report
// (checked before reading); Save never writes a name this refuses.
bool hasReportName(const QString &path);
// The report in a file, matched against the entry window's lists. Lines the
// file does not have, or that cannot be read, count as empty.
SavedEntry readReport(const QString &path);
// Writes one report's file. Empty on success, else why it could not be
// written; a failed save leaves any earlier file as it was.
QString writeReport(const QString &path, const BirthData &birth);

} // namespace orva
