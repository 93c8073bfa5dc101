#include "tests/support/NameRows.h"
#include "windows/common/NameEdit.h"

#include <QTest>

#include <optional>

using orva::NameEdit;

class TestNameFilter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textRule_data();
    void textRule();
    void keysAreNoPartOfAText_data();
    void keysAreNoPartOfAText();
};

void TestNameFilter::textRule_data() {
    testing::name::addTextRows();
}

void TestNameFilter::textRule() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(int, refused);

    // Brought in whole: all or nothing.
    QCOMPARE(NameEdit::keptText(text), refused ? std::nullopt : std::optional<QString>(kept));

    // Typed: character by character.
    QString typed;
    int refusals = 0;
    for (const QChar ch : text) {
        if (const std::optional<QChar> one = NameEdit::keptCharacter(ch))
            typed.append(*one);
        else
            ++refusals;
    }
    QCOMPARE(typed, kept);
    QCOMPARE(refusals, refused);
}

void TestNameFilter::keysAreNoPartOfAText_data() {
    QTest::addColumn<QChar>("key");
    QTest::newRow("Enter") << QChar(u'\r');
    QTest::newRow("Backspace") << QChar(u'\b');
}

// Enter and Backspace pass the key filter, to do their usual work, but a
// text holding them is no name.
void TestNameFilter::keysAreNoPartOfAText() {
    QFETCH(QChar, key);
    QCOMPARE(NameEdit::keptCharacter(key), std::optional<QChar>(key));
    QCOMPARE(NameEdit::keptText(QStringLiteral("ANN") + key), std::optional<QString>());
    QVERIFY(!NameEdit::keptCharacter(QChar(u'\x1b'))); // Escape
    QVERIFY(!NameEdit::keptCharacter(QChar(u'\x16'))); // Ctrl+V
}

QTEST_APPLESS_MAIN(TestNameFilter)
#include "tst_namefilter.moc"
