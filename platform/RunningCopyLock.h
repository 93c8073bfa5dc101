#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace orva {

// The claim of the one running copy of the program, without any window: a
// lock file in the first of a list of folders that can hold one. A folder
// counts only if it is the user's own and nobody else may write to it.
// Not QLockFile: it takes over a lock file with garbage in it only once the
// file is 30 s old (tst_runningcopylock leftOverLocksAreTakenOver, "garbage").
//
// The claim is an exclusive flock() on the open lock file, which the system
// lets go of the moment its holder ends, however it ends. So what a lock file
// says never blocks a start: an empty or damaged file, a process id that is
// not ours, another machine's name, a crashed copy's leftovers are all taken
// over; only a copy that is still running holds the lock. Where a file system
// offers no flock(), the file's contents decide: it is taken over unless it
// names a running copy of this program on this machine.
class RunningCopyLock {
public:
    enum class Outcome {
        Claimed,     // this copy runs alone
        AnotherRuns, // a running copy holds the lock
        Unguarded,   // no folder could hold a lock; reason() says why
    };

    // `folders` in order of preference; each is created (private to the
    // user) when missing.
    explicit RunningCopyLock(QStringList folders, QString fileName = QStringLiteral(ORVA_EXECUTABLE ".lock"));
    ~RunningCopyLock();
    RunningCopyLock(const RunningCopyLock &) = delete;
    RunningCopyLock &operator=(const RunningCopyLock &) = delete;

    Outcome claim();
    // The lock file held after Claimed.
    QString path() const { return m_path; }
    // The folder of the lock: this copy's after Claimed, the running copy's
    // after AnotherRuns. What the two copies share beside it goes there too.
    QString folder() const { return m_folder; }
    // After Unguarded: each folder with what went wrong there, one a line.
    QString reason() const { return m_reason; }

    // What the lock file of this process says: process id, program name and
    // machine name, one a line (as Qt's QLockFile writes them).
    static QByteArray contentsForThisProcess();
    // True when `contents` name a running copy of this program, other than
    // this process, on this machine.
    static bool namesRunningCopy(const QByteArray &contents);

private:
    enum class Attempt { Claimed, Held, Unusable };
    Attempt tryFolder(const QString &folder, QString &problem);
    bool heldIn(const QString &folder) const;

    QStringList m_folders;
    QString m_fileName;
    QString m_path;
    QString m_folder;
    QString m_reason;
    int m_fd = -1;
};

} // namespace orva
