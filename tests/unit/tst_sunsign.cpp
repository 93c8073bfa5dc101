/*
 * Checks orva::resolveSign(month, day), which takes a zero-based month and a zero-based day and
 * returns the sign, or nullopt for a day the month lacks. February counts 29 days. The data rows
 * cover each change-over day and the end of each month. A second test walks every day position 0
 * to 30 of all twelve months, plus 31 and -1.
 */
#include "engine/SunSign.h"

#include <QTest>

using orva::Sign;

Q_DECLARE_METATYPE(std::optional<orva::Sign>)

class TestSunSign : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void changeOvers_data();
    void changeOvers();
    void everyCellMatchesTheMonthRanges();
};

void TestSunSign::changeOvers_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<std::optional<Sign>>("expected");
    const std::optional<Sign> none;

    // Months in these rows are zero-based, while days are given as on a calendar and lowered by
    // one in changeOvers().
    QTest::newRow("19 Jan") << 0 << 19 << std::optional(Sign::Capricorn);
    QTest::newRow("20 Jan") << 0 << 20 << std::optional(Sign::Aquarius);
    QTest::newRow("31 Jan") << 0 << 31 << std::optional(Sign::Aquarius);
    QTest::newRow("18 Feb") << 1 << 18 << std::optional(Sign::Aquarius);
    QTest::newRow("19 Feb") << 1 << 19 << std::optional(Sign::Pisces);
    QTest::newRow("29 Feb") << 1 << 29 << std::optional(Sign::Pisces);
    QTest::newRow("30 Feb") << 1 << 30 << none;
    QTest::newRow("31 Feb") << 1 << 31 << none;
    const Sign early[] = {Sign::Pisces, Sign::Aries, Sign::Taurus, Sign::Gemini,  Sign::Cancer,
                          Sign::Leo,    Sign::Virgo, Sign::Libra,  Sign::Scorpio, Sign::Sagittarius};
    const Sign late[] = {Sign::Aries, Sign::Taurus, Sign::Gemini,  Sign::Cancer,      Sign::Leo,
                         Sign::Virgo, Sign::Libra,  Sign::Scorpio, Sign::Sagittarius, Sign::Capricorn};
    // For March to December, day 20 is the last day of the earlier sign and day 21 the first of
    // the next. For example, month 2 gives Pisces on the 20th and Aries on the 21st.
    for (int month = 2; month <= 11; ++month) {
        const QByteArray name = QByteArray::number(month + 1);
        QTest::newRow(("20/" + name).constData()) << month << 20 << std::optional(early[month - 2]);
        QTest::newRow(("21/" + name).constData()) << month << 21 << std::optional(late[month - 2]);
        // April, June, September and November have no 31st.
        const bool thirtyDays = month == 3 || month == 5 || month == 8 || month == 10;
        QTest::newRow(("30/" + name).constData()) << month << 30 << std::optional(late[month - 2]);
        QTest::newRow(("31/" + name).constData())
            << month << 31 << (thirtyDays ? none : std::optional(late[month - 2]));
    }
    // Months outside 0 to 11 are expected to resolve as December.
    QTest::newRow("month 12 reads as December") << 12 << 25 << std::optional(Sign::Capricorn);
    QTest::newRow("negative month reads as December") << -1 << 5 << std::optional(Sign::Sagittarius);
}

void TestSunSign::changeOvers() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(std::optional<Sign>, expected);
    QCOMPARE(orva::resolveSign(month, day - 1), expected);
}

void TestSunSign::everyCellMatchesTheMonthRanges() {
    // Every day position of every month: a sign exactly for the days the month has.
    const int monthLength[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 0; month < 12; ++month) {
        for (int day = 0; day <= 30; ++day) {
            const bool exists = day < monthLength[month];
            QCOMPARE(orva::resolveSign(month, day).has_value(), exists);
        }
        QCOMPARE(orva::resolveSign(month, 31), std::nullopt);
        QCOMPARE(orva::resolveSign(month, -1), std::nullopt);
    }
}

QTEST_APPLESS_MAIN(TestSunSign)
#include "tst_sunsign.moc"
