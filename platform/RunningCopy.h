#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace orva {

// A local socket beside the running-copy lock. The copy that holds the lock
// listens on it; a later copy started with a report hands the report's path
// over instead of being refused. One line of UTF-8 each way: the path, then
// "ok" once the running copy has taken it. Plain Unix sockets on the event
// loop: the toolkit's network library would cost every start a dozen more
// shared libraries for this one line.
class RunningCopyLink : public QObject {
    Q_OBJECT
public:
    explicit RunningCopyLink(QString socketPath, QObject *parent = nullptr);
    ~RunningCopyLink() override;

    // Starts listening; `received` runs on the event loop for every path
    // handed over. A socket left behind by a copy that died is replaced.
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

} // namespace orva
