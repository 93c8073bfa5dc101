/*
 * Tests the birth-entry rules: the refusals and trimming done by checkEntry, the day, month and
 * year lists offered for picking, rebuilding an entry from saved text lines, and reportFor turning
 * a date into a reading with a sun sign. Each data-driven case pairs a _data method that fills a
 * QTest table with a test method that fetches its columns by name and type, so the two must agree.
 */
#include "engine/BirthData.h"
#include "engine/Report.h"
#include "tests/support/EntryRows.h"

#include <QTest>

using namespace testing::entry;

class TestBirthData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checkEntry_data();
    void checkEntry();
    void listsOfferEveryDate();
    void savedTexts_data();
    void savedTexts();
    void reportFollowsTheDate();
};

// addCheckRows must supply the columns that checkEntry fetches: name, day, month, year, refusal
// and focusName, with these exact types.
void TestBirthData::checkEntry_data() {
    addCheckRows();
}

void TestBirthData::checkEntry() {
    QFETCH(QString, name);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, refusal);
    QFETCH(bool, focusName);

    const orva::CheckedEntry checked = orva::checkEntry({name, day, month, year});
    QCOMPARE(checked.refusal, refusal);
    QCOMPARE(checked.focusName, focusName);
    // A birth is produced exactly when the refusal text is empty, so an empty refusal is what
    // marks an entry as accepted.
    QCOMPARE(checked.birth.has_value(), refusal.isEmpty());
    if (checked.birth) {
        // Only the name's outer spaces go; the date is kept as picked.
        QCOMPARE(*checked.birth, (orva::BirthData{name.trimmed(), day, month, year}));
    }
}

void TestBirthData::listsOfferEveryDate() {
    QCOMPARE(orva::dayTexts().size(), 31);
    QCOMPARE(orva::dayTexts().first(), QStringLiteral("1"));
    QCOMPARE(orva::monthNames().size(), 12);
    QCOMPARE(orva::monthNames().last(), QStringLiteral("December"));
    // There are 151 years ending in 2050, so the year list starts at 1900.
    QCOMPARE(orva::yearTexts().size(), 151);
    QCOMPARE(orva::yearTexts().last(), QStringLiteral("2050"));
    // Month numbers outside 1 to 12, on either side, give an empty string instead of failing.
    QCOMPARE(orva::monthName(0), QString());
    QCOMPARE(orva::monthName(13), QString());
}

void TestBirthData::savedTexts_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("day"); // 0: the list keeps what it shows
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");

    QTest::newRow("all known") << QStringList{"ANN", "5", "January", "1980"} << 5 << 1 << 1980;
    QTest::newRow("last entries") << QStringList{"Z", "31", "December", "2050"} << 31 << 12 << 2050;
    // Saved texts must match the offered lists exactly, so "05", a lower-case "january" and 1899,
    // which comes before the first year, each give no value; value_or(0) turns those empty
    // optionals into 0.
    QTest::newRow("leading zero is no entry") << QStringList{"ANN", "05", "january", "1899"} << 0 << 0 << 0;
    QTest::newRow("padded values are no entry") << QStringList{"ANN", " 5", "May ", "2051"} << 0 << 0 << 0;
    QTest::newRow("missing lines") << QStringList{"ANN"} << 0 << 0 << 0;
}

void TestBirthData::savedTexts() {
    QFETCH(QStringList, texts);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);

    const orva::SavedEntry saved = orva::savedEntryFromTexts(texts);
    QCOMPARE(saved.name, texts.value(0));
    QCOMPARE(saved.day.value_or(0), day);
    QCOMPARE(saved.month.value_or(0), month);
    QCOMPARE(saved.year.value_or(0), year);
}

void TestBirthData::reportFollowsTheDate() {
    const std::optional<orva::Report> capricorn = orva::reportFor({QStringLiteral("ANN"), 5, 1, 1980});
    QVERIFY(capricorn);
    QCOMPARE(capricorn->reading.sunSign, QStringLiteral("Capricorn"));
    QCOMPARE(capricorn->birth.name, QStringLiteral("ANN"));
    QCOMPARE(orva::reportFor({QStringLiteral("ANN"), 21, 3, 1980})->reading.sunSign, QStringLiteral("Aries"));
    // A day the month does not have has no sign.
    QVERIFY(!orva::reportFor({QStringLiteral("ANN"), 31, 2, 1980}));
}

// QTEST_APPLESS_MAIN builds main without creating an application object, since these engine calls
// need none.
QTEST_APPLESS_MAIN(TestBirthData)
#include "tst_birthdata.moc"
