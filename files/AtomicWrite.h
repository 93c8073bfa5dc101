#pragma once

#include <QByteArray>
#include <QString>

// Replacing a file's contents so that it holds either all of its old bytes or
// all of the new ones, whatever fails on the way (a full disk, a file-size
// limit, a read-only file system), without any window.
// Not QSaveFile: it can't replace a file of 249-255 bytes' name ("<name>.XXXXXX" is too long), and
// follows any link (tst_atomicwrite namesUpToTheLongestSave "existing", linksOnlyWhereTheKernelFollows).
namespace orva {

// Why a file or folder may not be written, or empty when it may. Refused are
// folders of that name, missing folders, and files and folders that are
// read-only: either the user may not write them, or their owner has no write
// permission (that holds for root too, and is the file dialogs' rule).
QString writeRefusal(const QString &path);

// Writes `bytes` to `path`: into a new file beside it first, which takes the
// old one's place only once every byte is written, flushed to the disk and
// closed. Empty on success, else the reason in plain words; then the old file
// is as it was and no new file is left behind. A symbolic link is followed,
// the file it points to replaced and the link kept, only where the kernel's
// protected_symlinks would follow it; else the save is refused.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// The two halves of writeFileAtomically for a writer that wants a file name (a
// printer): a new empty file beside `path`, named after it and with the
// permissions the file has (or a new file would get) and a name that fits
// the folder; empty with `reason` set when none can be made.
QString temporaryBeside(const QString &path, QString *reason);
// Puts the complete `temporary` in the place of `path`, once it is flushed to
// the disk. Empty on success, else the reason; then `temporary` is removed.
QString replaceWith(const QString &temporary, const QString &path);

// A write beyond the file-size limit (ulimit -f) then fails with EFBIG, as
// on a full disk, instead of ending the process with SIGXFSZ. The program
// calls it first thing.
void ignoreFileSizeSignal();

} // namespace orva
