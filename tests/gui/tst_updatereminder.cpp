/*
 * Tests checkUpdateReminder. It reads an encoded reminder date from settings and, when the stored
 * day is 15 or more days away in either direction, asks a Yes/No question and opens the download
 * page on Yes. It rewrites the stored date to today whenever it asks, or when the value is missing
 * or cannot be read. ScriptedSeam supplies the day, the settings map and queued answers, and
 * records the messages and opened URLs. The last test runs QtSeam against a real INI file in a
 * temporary folder that initTestCase puts in XDG_CONFIG_HOME before any settings object exists.
 */
#include "app/UpdateReminder.h"
#include "engine/WebAddresses.h"
#include "files/Cp1252.h"
#include "platform/QtSeam.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

using orva::MsgAnswer;
using orva::MsgButtons;
using orva::MsgIcon;

namespace {
// The two lines are joined by a bare CR and compared exactly.
const QString kQuestion = QStringLiteral("There maybe an update to this software available\r"
                                         "Do you want to check for an update?");
// A fixed day keeps every day difference in the rows the same on each run.
const QDate kToday(2026, 12, 12);

// The group name stays plain; only the key itself is encoded.
QString storeKey() {
    return QStringLiteral("Settings/") + orva::encodeText(QStringLiteral("ReminderDate"));
}

QString stored(const QDate &date) {
    return orva::encodeText(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QUrl downloadPage() {
    return orva::addressOf(orva::WebPage::Download);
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

private:
    // Lives as long as the test object, so the INI file stays readable until the last test ends.
    QTemporaryDir configHome;
};

void TestUpdateReminder::initTestCase() {
    // Before any settings object exists: Qt reads the folder once per process.
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
}

void TestUpdateReminder::cleanupTestCase() {
    qunsetenv("XDG_CONFIG_HOME");
}

void TestUpdateReminder::reminder_data() {
    // A null value means no key is inserted at all, which is different from an empty one.
    QTest::addColumn<QString>("before"); // stored value, null when absent
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("after");

    const QString today = stored(kToday);
    QTest::newRow("first run") << QString() << MsgAnswer::Yes << false << today;
    // 14 days away in either direction is quiet and leaves the stored value alone; 15 days asks
    // and stores today.
    QTest::newRow("14 days ago") << stored(kToday.addDays(-14)) << MsgAnswer::Yes << false
                                 << stored(kToday.addDays(-14));
    QTest::newRow("14 days ahead") << stored(kToday.addDays(14)) << MsgAnswer::Yes << false
                                   << stored(kToday.addDays(14));
    QTest::newRow("15 days ago, yes") << stored(kToday.addDays(-15)) << MsgAnswer::Yes << true << today;
    QTest::newRow("15 days ago, no") << stored(kToday.addDays(-15)) << MsgAnswer::No << true << today;
    QTest::newRow("15 days ahead") << stored(kToday.addDays(15)) << MsgAnswer::No << true << today;
    QTest::newRow("years ago, across a leap day")
        << stored(QDate(2020, 2, 29)) << MsgAnswer::No << true << today;
    // Values that fail to decode or parse as a date, including a plain unencoded date, are
    // replaced by today without asking.
    QTest::newRow("unreadable") << orva::encodeText(QStringLiteral("next week")) << MsgAnswer::Yes << false
                                << today;
    QTest::newRow("impossible date") << orva::encodeText(QStringLiteral("2026-02-30")) << MsgAnswer::Yes
                                     << false << today;
    QTest::newRow("stored without encoding")
        << QStringLiteral("2026-11-01") << MsgAnswer::Yes << false << today;
}

void TestUpdateReminder::reminder() {
    QFETCH(QString, before);
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(QString, after);
    const QUrl download = downloadPage();
    QVERIFY(download.isValid());

    testing::ScriptedSeam seam;
    seam.todayDate = kToday;
    if (!before.isNull())
        seam.settingsStore.insert(storeKey(), before);
    // One answer is queued; in rows that do not ask, it is simply never used.
    seam.messageAnswers.enqueue(answer);

    orva::checkUpdateReminder(seam);

    // The reminder leaves exactly one key in the store.
    QCOMPARE(seam.settingsStore.keys(), QStringList{storeKey()});
    QCOMPARE(seam.settingsStore.value(storeKey()), after);
    if (!asked) {
        QVERIFY(seam.messages.isEmpty());
        QVERIFY(seam.openedUrls.isEmpty());
        return;
    }
    QCOMPARE(seam.messages.size(), 1);
    const testing::ScriptedSeam::Message &m = seam.messages.first();
    QCOMPARE(m.text, kQuestion);
    QCOMPARE(m.icon, MsgIcon::Information);
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    QCOMPARE(m.title, QStringLiteral("Orva Devore Zudadoror"));
    QCOMPARE(seam.openedUrls, answer == MsgAnswer::Yes ? QList<QUrl>{download} : QList<QUrl>{});
}

void TestUpdateReminder::askedOnceThenQuiet() {
    testing::ScriptedSeam seam;
    seam.todayDate = kToday;
    seam.settingsStore.insert(storeKey(), stored(kToday.addDays(-30)));
    seam.messageAnswers.enqueue(MsgAnswer::No);

    // The start-up sequence and the entry window's load run it back to back.
    orva::checkUpdateReminder(seam);
    orva::checkUpdateReminder(seam);
    QCOMPARE(seam.messages.size(), 1);

    seam.todayDate = kToday.addDays(14);
    orva::checkUpdateReminder(seam);
    QCOMPARE(seam.messages.size(), 1);
    seam.todayDate = kToday.addDays(15);
    orva::checkUpdateReminder(seam);
    QCOMPARE(seam.messages.size(), 2);
}

void TestUpdateReminder::keyAndValueAreStoredEncoded() {
    testing::ScriptedSeam seam;
    seam.todayDate = kToday;
    orva::checkUpdateReminder(seam);
    // "ReminderDate" and "2026-12-12", every byte raised by 85.
    const QString key = QStringLiteral("Settings/") +
                        orva::cp1252::toUnicode("\xA7\xBA\xC2\xBE\xC3\xB9\xBA\xC7\x99\xB6\xC9\xBA");
    // The key and value are compared against fixed bytes rather than through encodeText, so a
    // change to the encoder cannot pass unnoticed.
    QCOMPARE(seam.settingsStore.keys(), QStringList{key});
    QCOMPARE(orva::cp1252::fromUnicode(seam.settingsStore.value(key)),
             QByteArray("\x87\x85\x87\x8B\x82\x86\x87\x82\x86\x87"));
}

void TestUpdateReminder::realSettingsReachTheDisk() {
    QDate today;
    {
        orva::QtSeam real;
        today = real.today();
        orva::checkUpdateReminder(real); // first run: stores today, asks nothing
        real.flushSettings();
    }

    const QString file = configHome.filePath(QStringLiteral(ORVA_EXECUTABLE ".ini"));
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    // Neither the plain key name nor today's date in plain text may appear in the file.
    QVERIFY(!text.contains("ReminderDate"));
    QVERIFY(!text.contains(today.toString(Qt::ISODate).toLatin1()));
    const QString expected = stored(today);
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(storeKey()).toString(), expected);

    // A fresh seam reads back the same encoded value, so the value survives from one run to the
    // next.
    orva::QtSeam nextRun;
    QCOMPARE(nextRun.setting(QStringLiteral("Settings"), orva::encodeText(QStringLiteral("ReminderDate"))),
             expected);
}

ORVA_TEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
