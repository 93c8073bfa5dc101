#include "platform/RunningCopy.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// The hand-over of a report between two copies, both ends in this process:
// the later copy's side runs on a thread of its own, as it blocks.
class TestRunningCopy : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathReachesTheRunningCopy();
    void nobodyListening();
    void socketLeftBehindIsReplaced();
    void callersThatNeverFinishDontBlockOthers();

private:
    // Hands `path` over from another thread while this one runs the event loop.
    bool handOverFromAnotherCopy(const QString &socket, const QString &path, int timeoutMs = 3000);
};

bool TestRunningCopy::handOverFromAnotherCopy(const QString &socket, const QString &path, int timeoutMs) {
    std::atomic<int> result{-1};
    std::thread other([&] { result = orva::RunningCopyLink::handOver(socket, path, timeoutMs) ? 1 : 0; });
    // The other copy always gives up by its deadline.
    while (result == -1)
        QTest::qWait(10);
    other.join();
    return result == 1;
}

void TestRunningCopy::pathReachesTheRunningCopy() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));

    const QString path = QStringLiteral("/home/ann/Reports/Ann Lee – 1980.flo");
    QVERIFY(handOverFromAnotherCopy(socket, path));
    QTRY_COMPARE(received, QStringList{path});
    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/second.flo")));
    QTRY_COMPARE(received.size(), 2);

    // Nothing that could not be told apart from the end of the line is sent.
    QVERIFY(!handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a\nb.flo")));
    QVERIFY(!handOverFromAnotherCopy(socket, QString()));
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 2);
}

void TestRunningCopy::nobodyListening() {
    QTemporaryDir dir;
    QVERIFY(!handOverFromAnotherCopy(dir.filePath(QStringLiteral("none.socket")),
                                     QStringLiteral("/tmp/a.flo"), 300));
}

void TestRunningCopy::socketLeftBehindIsReplaced() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    QFile leftBehind(socket);
    QVERIFY(leftBehind.open(QIODevice::WriteOnly));
    leftBehind.close();

    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));
    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a.flo")));
    QTRY_COMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
}

// A caller that connects and says nothing, and one that sends far more than a
// path without ever ending the line: neither is taken for a path, and a
// proper hand-over still gets through while they hang on.
void TestRunningCopy::callersThatNeverFinishDontBlockOthers() {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("copy.socket"));
    orva::RunningCopyLink link(socket);
    QStringList received;
    QVERIFY(link.listen([&](const QString &path) { received.append(path); }));

    const auto connectRaw = [&socket] {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(socket);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? fd : -1;
    };
    const int silent = connectRaw();
    const int flooding = connectRaw();
    QVERIFY(silent >= 0 && flooding >= 0);
    const QByteArray flood(100 * 1024, 'x');
    qsizetype sent = 0;
    for (int i = 0; i < 200 && sent < flood.size(); ++i) {
        const ssize_t now = ::send(flooding, flood.constData() + sent,
                                   static_cast<size_t>(flood.size() - sent), MSG_NOSIGNAL);
        if (now > 0)
            sent += now;
        QTest::qWait(5);
    }

    QVERIFY(handOverFromAnotherCopy(socket, QStringLiteral("/tmp/a.flo")));
    QTRY_COMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
    ::close(silent);
    ::close(flooding);
    QTest::qWait(50);
    QCOMPARE(received, QStringList{QStringLiteral("/tmp/a.flo")});
}

ORVA_TEST_MAIN(TestRunningCopy)
#include "tst_runningcopy.moc"
