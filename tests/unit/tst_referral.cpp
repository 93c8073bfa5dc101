/*
 * Tests the tell-a-friend referral: the checks run when the form is sent and the web address built
 * from its fields. checks runs checkAddresses and, only if that passes, checkFilled, then expects
 * the first refusal. eachFieldEmptyOrAtItsHint shows that a field counts as unfilled when it is
 * empty or exactly its hint text. address compares referralAddress with an expected query, then
 * parses the result back to confirm six taf keys in order, with the program folder last.
 */
#include "engine/Referral.h"
#include "engine/WebAddresses.h"
#include "tests/support/ReferralRows.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace testing::referral;

namespace {
// QFETCH reads the current test's data row, so any test that calls this helper needs these five
// QString columns in its table.
orva::ReferralFields fetchFields() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    return {name, email, message, friendName, friendEmail};
}
} // namespace

class TestReferral : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void checks_data();
    void checks();
    void eachFieldEmptyOrAtItsHint_data();
    void eachFieldEmptyOrAtItsHint();
    void address_data();
    void address();
    void addressHoldsEmptyValues();
};

void TestReferral::checks_data() {
    addCheckRows();
}

// The button's order: the address checks, then the fields.
void TestReferral::checks() {
    QFETCH(QString, refusal);
    const orva::ReferralFields fields = fetchFields();
    // An address refusal wins, so a row with both a bad address and an empty field expects the
    // address message.
    QString first = orva::checkAddresses(fields);
    if (first.isEmpty())
        first = orva::checkFilled(fields);
    QCOMPARE(first, refusal);
}

void TestReferral::eachFieldEmptyOrAtItsHint_data() {
    QTest::addColumn<int>("field"); // in form order
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal");
    const QString hints[] = {orva::kHintName, orva::kHintEmail, orva::kHintMessage, orva::kHintFriendName,
                             orva::kHintFriendEmail};
    const QString refusals[] = {kName, kEmail, kMessage, kFriendName, kFriendEmail};
    // Each of the five fields gets three rows: empty and exactly at its hint are refused with that
    // field's message, while the hint in capitals passes.
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("%s empty", qPrintable(hints[i])) << i << QString() << refusals[i];
        QTest::addRow("%s at its hint", qPrintable(hints[i])) << i << hints[i] << refusals[i];
        // Only the exact hint counts: capitals or an added character make it a text.
        QTest::addRow("%s in capitals", qPrintable(hints[i])) << i << hints[i].toUpper() << QString();
    }
}

void TestReferral::eachFieldEmptyOrAtItsHint() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    orva::ReferralFields fields{QStringLiteral("ANN"), QStringLiteral("ann@mail.example"),
                                QStringLiteral("Hi"), QStringLiteral("BOB"),
                                QStringLiteral("bob@mail.example")};
    // Pointers in form order let the row's field index choose which member to overwrite.
    QString *const boxes[] = {&fields.senderName, &fields.senderEmail, &fields.message, &fields.friendName,
                              &fields.friendEmail};
    // The untouched sample must pass first, so any refusal after the change comes from that one
    // field alone.
    QCOMPARE(orva::checkFilled(fields), QString());
    *boxes[field] = text;
    QCOMPARE(orva::checkFilled(fields), refusal);
}

void TestReferral::address_data() {
    addAddressRows();
}

void TestReferral::address() {
    QFETCH(QByteArray, query);
    const QByteArray address = orva::referralAddress(fetchFields());
    const QByteArray script = orva::tellAFriendScript().toUtf8();
    // The query column holds taf1 to taf5 already encoded; taf6 is expected as the program
    // folder's UTF-8 bytes appended without escaping.
    QCOMPARE(address, script + '?' + query + "&taf6=" + orva::programFolder().toUtf8());

    // Whatever was typed, the script sees its six keys in order and its own folder last.
    const QUrl url = QUrl::fromEncoded(address, QUrl::StrictMode);
    // StrictMode refuses badly encoded bytes, so a valid parse shows that whatever was typed was
    // escaped properly.
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toEncoded(), script);
    const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(items.at(i).first, QStringLiteral("taf%1").arg(i + 1));
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Once fully decoded, the name and the message read back exactly as they were typed.
    QCOMPARE(items.at(0).second, name);
    QCOMPARE(items.at(2).second, message);
    QCOMPARE(items.at(5).second, orva::programFolder());
}

void TestReferral::addressHoldsEmptyValues() {
    const QByteArray address = orva::referralAddress({});
    // With every field empty, all six keys still appear, each with an empty value.
    QVERIFY(address.endsWith("?taf1=&taf2=&taf3=&taf4=&taf5=&taf6=" + orva::programFolder().toUtf8()));
    QVERIFY(orva::programFolder().endsWith(QLatin1Char('/')));
}

QTEST_APPLESS_MAIN(TestReferral)
#include "tst_referral.moc"
