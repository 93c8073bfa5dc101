/*
 * Checks orva::checkUpdateReminder and orva::QtSettings. The reminder reads a date stored under a
 * key and value passed through encodeText. When that date is more than 14 days from today, in
 * either direction, it asks once, opens the download page on Yes and stores today. On a first run
 * or with an unreadable value it stores today without asking. Scripted seams record dialogs and
 * opened addresses, supply a fixed day and keep settings in a map. Later tests use the real
 * settings file in Qt's test location and check its encoding, its lock handling and how it creates
 * its folder.
 */
#include "app/UpdateReminder.h"
#include "engine/WebAddresses.h"
#include "files/Cp1252.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "tests/support/PrivatePaths.h"
#include "tests/support/ScriptedSeam.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Compared exactly, including the single CR between the two sentences.
const QString kQuestion = QStringLiteral("There maybe an update to this software available\r"
                                         "Do you want to check for an update?");
// A fixed day, so that every date in the rows is computed from it and not from the real clock.
const QDate kToday(2026, 12, 12);

// The group name stays plain; only the key name is encoded.
QString storeKey() {
    return QStringLiteral("Settings/") + orva::encodeText(QStringLiteral("ReminderDate"));
}

// The date as yyyy-MM-dd, then encoded: the form the reminder writes.
QString stored(const QDate &date) {
    return orva::encodeText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QUrl downloadPage() {
    return orva::addressOf(orva::WebPage::Download);
}

// The seams the reminder uses, scripted.
struct Scripted {
    testing::ScriptedDialogs dialogs;
    testing::ScriptedDesktop desktop;
    testing::ScriptedClock clock;
    testing::ScriptedSettings settings;
    // Passes the same seams on every call, so stored dates, queued answers and recorded dialogs
    // carry over from one check to the next.
    void check() { orva::checkUpdateReminder(dialogs, desktop, clock, settings); }
};

// The ini file QtSettings writes, named after the executable, in the generic config folder.
QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/" ORVA_EXECUTABLE ".ini");
}
} // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void reminder_data();
    void reminder();
    void askedOnceThenQuiet();
    void keyAndValueAreStoredEncoded();
    void realSettingsReachTheDisk();
    void settingsLockLeftBehindNeverBlocks();
    void firstWriteMakesTheFolder();
};

void TestUpdateReminder::initTestCase() {
    // Qt's test folder, not the user's: start from no settings at all.
    QFile::remove(settingsFile());
    // A lock file left from an earlier run is removed too, so that writes are not refused.
    QFile::remove(settingsFile() + QStringLiteral(".lock"));
}

void TestUpdateReminder::cleanupTestCase() {
    QFile::remove(settingsFile());
}

void TestUpdateReminder::reminder_data() {
    // A null string means no value is stored before the check.
    QTest::addColumn<QString>("before"); // stored value, null when absent
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("after");

    const QString today = stored(kToday);
    QTest::newRow("first run") << QString() << QMessageBox::Yes << false << today;
    QTest::newRow("14 days ago") << stored(kToday.addDays(-14)) << QMessageBox::Yes << false
                                 << stored(kToday.addDays(-14));
    QTest::newRow("14 days ahead") << stored(kToday.addDays(14)) << QMessageBox::Yes << false
                                   << stored(kToday.addDays(14));
    QTest::newRow("15 days ago, yes") << stored(kToday.addDays(-15)) << QMessageBox::Yes << true << today;
    QTest::newRow("15 days ago, no") << stored(kToday.addDays(-15)) << QMessageBox::No << true << today;
    // A date 15 days in the future also triggers the question.
    QTest::newRow("15 days ahead") << stored(kToday.addDays(15)) << QMessageBox::No << true << today;
    QTest::newRow("years ago, across a leap day")
        << stored(QDate(2020, 2, 29)) << QMessageBox::No << true << today;
    QTest::newRow("unreadable") << orva::encodeText(QStringLiteral("next week")) << QMessageBox::Yes << false
                                << today;
    QTest::newRow("impossible date") << orva::encodeText(QStringLiteral("2026-02-30")) << QMessageBox::Yes
                                     << false << today;
    // A plain date that was not passed through encodeText is handled like unreadable text: no
    // question is asked, and today is stored.
    QTest::newRow("stored without encoding")
        << QStringLiteral("2026-11-01") << QMessageBox::Yes << false << today;
}

void TestUpdateReminder::reminder() {
    QFETCH(QString, before);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(QString, after);
    const QUrl download = downloadPage();
    QVERIFY(download.isValid());

    Scripted seam;
    seam.clock.todayDate = kToday;
    if (!before.isNull())
        seam.settings.store.insert(storeKey(), before);
    // The answer is queued even for rows that never ask; it is then left unused.
    seam.dialogs.messageAnswers.enqueue(answer);

    seam.check();

    // The reminder writes exactly one key, whatever the row.
    QCOMPARE(seam.settings.store.keys(), QStringList{storeKey()});
    QCOMPARE(seam.settings.store.value(storeKey()), after);
    if (!asked) {
        QVERIFY(seam.dialogs.messages.isEmpty());
        QVERIFY(seam.desktop.openedUrls.isEmpty());
        return;
    }
    QCOMPARE(seam.dialogs.messages.size(), 1);
    const testing::ScriptedDialogs::Message &m = seam.dialogs.messages.first();
    QCOMPARE(m.text, kQuestion);
    QCOMPARE(m.icon, QMessageBox::Information);
    QCOMPARE(m.buttons, (QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    // The download page is opened only on Yes.
    QCOMPARE(seam.desktop.openedUrls, answer == QMessageBox::Yes ? QList<QUrl>{download} : QList<QUrl>{});
}

void TestUpdateReminder::askedOnceThenQuiet() {
    Scripted seam;
    seam.clock.todayDate = kToday;
    seam.settings.store.insert(storeKey(), stored(kToday.addDays(-30)));
    seam.dialogs.messageAnswers.enqueue(QMessageBox::No);

    // The start-up sequence and the entry window's load run it back to back.
    seam.check();
    // The first check stored today, so the second finds a gap of 0 days and stays quiet.
    seam.check();
    QCOMPARE(seam.dialogs.messages.size(), 1);

    // 14 days after the stored day is still quiet; 15 days after asks again.
    seam.clock.todayDate = kToday.addDays(14);
    seam.check();
    QCOMPARE(seam.dialogs.messages.size(), 1);
    seam.clock.todayDate = kToday.addDays(15);
    seam.check();
    QCOMPARE(seam.dialogs.messages.size(), 2);
}

void TestUpdateReminder::keyAndValueAreStoredEncoded() {
    Scripted seam;
    seam.clock.todayDate = kToday;
    seam.check();
    // "ReminderDate" and "2026-12-12", every byte raised by 85.
    const QString key = QStringLiteral("Settings/") +
                        orva::cp1252::toUnicode("\xA7\xBA\xC2\xBE\xC3\xB9\xBA\xC7\x99\xB6\xC9\xBA");
    QCOMPARE(seam.settings.store.keys(), QStringList{key});
    QCOMPARE(orva::cp1252::fromUnicode(seam.settings.store.value(key)),
             QByteArray("\x87\x85\x87\x8B\x82\x86\x87\x82\x86\x87"));
}

void TestUpdateReminder::realSettingsReachTheDisk() {
    QDate today;
    {
        orva::QtClock clock;
        orva::QtSettings settings;
        testing::ScriptedDialogs dialogs;
        testing::ScriptedDesktop desktop;
        today = clock.today();
        orva::checkUpdateReminder(dialogs, desktop, clock, settings); // first run: stores today, asks nothing
        settings.flush();
        QVERIFY(dialogs.messages.isEmpty());
    }

    const QString file = settingsFile();
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // Neither the plain key nor the plain date may appear in the raw file.
    QVERIFY(!text.contains("ReminderDate"));
    QVERIFY(!text.contains(today.toString(Qt::ISODate).toLatin1()));
    const QString expected = stored(today);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(storeKey()).toString(), expected);

    // A fresh QtSettings reads the value back from disk.
    orva::QtSettings nextRun;
    QCOMPARE(nextRun.read(QStringLiteral("Settings"), orva::encodeText(QStringLiteral("ReminderDate"))),
             expected);
}

// QSettings waits without end for its lock on every write: a lock left behind
// (a crash, a full disk, another copy stuck) must cost at most the date.
void TestUpdateReminder::settingsLockLeftBehindNeverBlocks() {
    QFile::remove(settingsFile());
    orva::QtSettings settings;
    QLockFile held(settings.lockFileName());
    // In QLockFile a stale time of 0 means the lock is never treated as stale, so it stays held
    // until unlock().
    held.setStaleLockTime(0);
    QVERIFY(held.lock());

    QElapsedTimer timer;
    timer.start();
    // The write must fail instead of waiting for the lock. The timer allows it up to 5000 ms,
    // including the flush.
    QVERIFY(!settings.write(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("value")));
    settings.flush();
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    // The refused write left no value behind.
    QVERIFY(settings.read(QStringLiteral("Settings"), QStringLiteral("Key")).isEmpty());

    held.unlock();
    QVERIFY(settings.write(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("value")));
    QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("Settings/Key")).toString(),
             QStringLiteral("value"));
    QFile::remove(settingsFile());
}

// A fresh account has no settings folder yet: the first start stores its
// date all the same.
void TestUpdateReminder::firstWriteMakesTheFolder() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral("not/yet"));
    // Points user-scope ini files at a folder two levels deep that does not exist yet. The scope
    // guard restores the test location on every way out.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    const auto restore = qScopeGuard([] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    });
    orva::QtSettings settings;
    QVERIFY(settings.write(QStringLiteral("Settings"), QStringLiteral("Key"), QStringLiteral("value")));
    // The write created both missing folder levels and the file.
    QVERIFY(QFile::exists(folder + QStringLiteral("/" ORVA_EXECUTABLE ".ini")));
    QCOMPARE(orva::QtSettings().read(QStringLiteral("Settings"), QStringLiteral("Key")),
             QStringLiteral("value"));
}

ORVA_GUILESS_TEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
