#pragma once

#include "platform/RunningCopyLock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace orva {

// A local socket beside the running-copy lock. The copy that holds the lock
// listens on it; a later copy started with a report hands the report's path
// over instead of being refused. The path's bytes ended by a NUL (which no
// file name holds), then "ok\n" back once the running copy has taken it. Only
// the user's own socket and copies are talked to.
// Not QLocalServer: its address must fit 108 bytes (tst_runningcopy handOverInAnyFolder,
// "folder path of 300 bytes"), and Qt Network costs every start nine more libraries.
class RunningCopyLink : public QObject {
    Q_OBJECT
public:
    explicit RunningCopyLink(QString socketPath, QObject *parent = nullptr);
    ~RunningCopyLink() override;

    // Starts listening; `received` runs on the event loop for every path
    // handed over. Whatever was left at the socket's path is replaced.
    bool listen(std::function<void(const QString &)> received);

    // Hands `path` to the copy listening on `socketPath`; true only once that
    // copy has confirmed it. Waits at most `timeoutMs`.
    static bool handOver(const QString &socketPath, const QString &path, int timeoutMs);

    // The socket of this user's running copy, beside its lock in `folder`.
    static QString socketPathIn(const QString &folder);

private:
    void acceptConnections();
    void stopListening();

    QString m_socketPath;
    int m_listener = -1;
    QSocketNotifier *m_notifier = nullptr;
    std::function<void(const QString &)> m_received;
};

// The one running copy of the program for this user: the lock, and the
// hand-over socket beside it.
class RunningCopy {
public:
    // In the folders defaultFolders() names.
    RunningCopy();
    explicit RunningCopy(QStringList folders);
    ~RunningCopy();
    RunningCopy(const RunningCopy &) = delete;
    RunningCopy &operator=(const RunningCopy &) = delete;

    // True when another copy runs. Where no folder can hold a lock, this copy
    // runs without the guard, after one line on standard error saying why.
    bool anotherRuns();
    // Hands a report to the copy that runs; true once it has taken it.
    bool handOver(const QString &path);
    // While this copy runs, `open` receives every report a later copy hands over.
    void acceptHandOvers(std::function<void(const QString &)> open);

    // The user's runtime folder, then a folder of the program's own in the
    // user's cache; never a folder that other users share (see RunningCopyLock).
    static QStringList defaultFolders();

private:
    QString socketPath() const;

    RunningCopyLock m_lock;
    std::unique_ptr<RunningCopyLink> m_link;
};

} // namespace orva
