/*
 * Checks the fixed sign readings that orva::readingFor returns. Each sign's names and picture
 * index must match. Its texts must have paragraphs of the listed lengths and openings, hold only
 * plain ASCII, and share no paragraph with any other sign. The data function lists the expected
 * openings and lengths per sign. reading() rebuilds from them the expected layout, with CR LF
 * between flower paragraphs and a full stop plus one space between positive paragraphs, and
 * compares it with the table.
 */
#include "engine/SignReading.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <initializer_list>

using orva::Sign;

namespace {

// The only separator allowed between paragraphs of the flower text.
const QString kLineBreak = QStringLiteral("\r\n");

// Converts the row literals to a QStringList as Latin-1. Every literal here is ASCII, so the
// conversion cannot change a character.
QStringList toList(std::initializer_list<const char *> texts) {
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// The separate paragraphs of a reading, as the report shows them.
QStringList paragraphsOf(const orva::SignReading &reading) {
    // The flower text is split into its paragraphs. The positive and negative traits are added
    // whole, since no CR LF separates their parts.
    QStringList paragraphs = reading.flowerPlantDesc.split(kLineBreak);
    paragraphs << reading.positiveTraits << reading.negativeTraits;
    return paragraphs;
}

} // namespace

class TestSignTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void noParagraphIsShared();
};

void TestSignTable::reading_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("sunSign");
    QTest::addColumn<QString>("luckyFlower");
    QTest::addColumn<QString>("luckyPlants");
    QTest::addColumn<int>("pictureIndex");
    // One entry per paragraph, in order.
    QTest::addColumn<QStringList>("flowerOpenings");
    // Lengths are counted in QChars, one entry per paragraph, in the same order as the openings.
    QTest::addColumn<QList<int>>("flowerLengths");
    QTest::addColumn<QStringList>("positiveOpenings");
    QTest::addColumn<QList<int>>("positiveLengths");
    QTest::addColumn<QString>("negativeOpening");
    QTest::addColumn<int>("negativeLength");

    // Names each row after its sun sign and stores the Sign as an int for the data column.
    auto row = [](Sign sign, const char *sunSign, const char *flower, const char *plants, int picture,
                  std::initializer_list<const char *> flowerOpenings, const QList<int> &flowerLengths,
                  std::initializer_list<const char *> positiveOpenings, const QList<int> &positiveLengths,
                  const char *negativeOpening, int negativeLength) {
        QTest::newRow(sunSign) << static_cast<int>(sign) << QString::fromLatin1(sunSign)
                               << QString::fromLatin1(flower) << QString::fromLatin1(plants) << picture
                               << toList(flowerOpenings) << flowerLengths << toList(positiveOpenings)
                               << positiveLengths << QString::fromLatin1(negativeOpening) << negativeLength;
    };

    // For example, flower lengths 260 and 387 mean a text of 260 + 2 + 387 = 649 characters, with
    // the CR LF at index 260.
    row(Sign::Aries, "Aries", "Sweet Pea, Tiger Lilies, Daisies",
        "Onions, Hollyhock, Thorn-bearing Trees/Shrubs, Some Firs", 12,
        {"Rams are well known for their energy levels,", "Sweet pea flowers are also considered to be"},
        {260, 387}, {"You may be pioneers in your fields and"}, {727},
        "You may be arrogant and domineering. You have", 604);
    row(Sign::Taurus, "Taurus", "Poppy, Lilies", "cypress, Vine, Apple, Crab Apple, Pear, Fig, Citrus, Palms",
        9, {"Born under this sign of the zodiac, the Bulls", "Poppies are also considered to be the lucky"},
        {238, 385}, {"You are patient and enduring in nature. You"}, {755},
        "You are very stubborn and inflexible. You are", 405);
    row(Sign::Gemini, "Gemini", "Lily of the Valley, Red Roses, Azalea", "Fern, Nut-Bearing trees, Hazel", 5,
        {"The witty, inconsistent and the vibrant Gemini gets",
         "Born under this sign of the zodiac, the Gemini"},
        {318, 417}, {"You are very adjusting in nature and have"}, {745},
        "You are inconsistent in your performance. Your restless", 527);
    row(Sign::Cancer, "Cancer", "Larkspur, White Roses, White Lilies", "Cabbage, Cow Parsley", 4,
        {"Crabs have a hard outer shell but a", "The White irises on the other hand proves"}, {410, 296},
        {"You are very sensitive in nature and generally"}, {866},
        "You are unstable and very unreliable. You are", 610);
    // Leo has two positive paragraphs. The whole text is 117 + 1 + 882 = 1000 characters, with '.'
    // at index 116 and the space at index 117.
    row(Sign::Leo, "Leo", "Sunflower", "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees", 11,
        {"Lions are quite passionate about flowers. Sunflowers are",
         "Palm, Bay, Laurel, Walnut, Olive, Citrus Trees are"},
        {313, 123},
        {"You are leaders and have a magnetic personality.", "You like to be the center of attraction"},
        {117, 882}, "You have a violent temper. You may be", 646);
    row(Sign::Virgo, "Virgo", "Pansy, Blue Flowers", "Cherry, Nut Bearing Trees", 8,
        {"Virgo is the only sign of the zodiac", "Pansies, which signify daintiness and love, are also"},
        {327, 272}, {"You are very modest by nature. You are"}, {514},
        "Your need for neatness may make them fussy", 331);
    // Libra has a single flower paragraph, so indexOf(kLineBreak) must return -1.
    row(Sign::Libra, "Libra", "Rose, Red Tulips", "Plum, Ash, Poplar and Taurean Trees", 10,
        {"Commonly associated with the scales, Librans always try"}, {655},
        {"You are highly diplomatic individuals. You are charming"}, {717},
        "You cannot take make decisions for themselves. You", 366);
    row(Sign::Scorpio, "Scorpio", "Chyrsanthemum, Gardenias, Lilies",
        "Honey-Suckle, Cactus, Yew, Blackthorn, Bushy Shrubs", 2,
        {"Characterized by passion and intense, Scorpions have a",
         "It is the distinct persona of the lilies"},
        {256, 381}, {"You are intense and strong willed people who"}, {702},
        "You have a very short temper. Your bluntness", 536);
    row(Sign::Sagittarius, "Sagittarius", "Narcissus, Carnations",
        "Blackberry, Thistle, Moss, Sage, Rush, Lime, Birch, Mulberry, Oak, Ash, Chestnut", 6,
        {"Floral favorites of the Archers are either Narcissus",
         "Carnations help the Archer people to gain fortune"},
        {151, 348}, {"You are a happy go lucky lot with"}, {874}, "You may be too outspoken for your own",
        378);
    row(Sign::Capricorn, "Capricorn", "Carnation, Poinsettia", "Pine, Elm, Yew, Willow, Aspen, Poplar", 1,
        {"Capricorns are the 'go-getter' type people. They are"}, {395},
        {"You are people with a traditional frame of"}, {732}, "You are very rigid in nature and not", 549);
    row(Sign::Aquarius, "Aquarius", "Orchid", "Kiwi, Fruit Trees, Elderberry, Olive, Alder", 7,
        {"Aquarian folks are entertaining, fiercely independent and quite"}, {487},
        {"You are magnetic in nature and people get"}, {756}, "You do not make friends very easily inspite",
        655);
    row(Sign::Pisces, "Pisces", "Jonquil, Daffodils", "Willow, Fig, Trees growing near Water", 3,
        {"Being romantic, soft hearted, emotional and affectionate by"}, {643},
        {"You are very adjusting, friendly and good- natured"}, {681},
        "You want people to sympathize with your personal", 415);
}

void TestSignTable::reading() {
    QFETCH(int, sign);
    QFETCH(QString, sunSign);
    QFETCH(QString, luckyFlower);
    QFETCH(QString, luckyPlants);
    QFETCH(int, pictureIndex);
    QFETCH(QStringList, flowerOpenings);
    QFETCH(QList<int>, flowerLengths);
    QFETCH(QStringList, positiveOpenings);
    QFETCH(QList<int>, positiveLengths);
    QFETCH(QString, negativeOpening);
    QFETCH(int, negativeLength);

    // A reference into the table: the test reads the stored strings and does not copy them.
    const orva::SignReading &r = orva::readingFor(static_cast<Sign>(sign));

    QCOMPARE(r.sunSign, sunSign);
    QCOMPARE(r.luckyFlower, luckyFlower);
    QCOMPARE(r.luckyPlants, luckyPlants);
    QCOMPARE(r.pictureIndex, pictureIndex);

    // Flower text: paragraphs in table order, CR LF between them and nowhere else.
    const QString &desc = r.flowerPlantDesc;
    // The expected size is the sum of the paragraph lengths plus 2 for each CR LF between
    // paragraphs.
    int expectedTotal = 0;
    for (int length : flowerLengths)
        expectedTotal += length;
    expectedTotal += 2 * (flowerLengths.size() - 1);
    QCOMPARE(desc.size(), expectedTotal);
    // With two paragraphs the first break sits right after the first paragraph; with one there is
    // none.
    QCOMPARE(desc.indexOf(kLineBreak), flowerLengths.size() == 2 ? flowerLengths.first() : -1);
    const QStringList flowerParagraphs = desc.split(kLineBreak);
    QCOMPARE(flowerParagraphs.size(), flowerOpenings.size());
    for (qsizetype i = 0; i < flowerParagraphs.size(); ++i) {
        const QString &paragraph = flowerParagraphs.at(i);
        QCOMPARE(paragraph.size(), flowerLengths.at(i));
        // On failure the message shows the first 80 characters of the paragraph.
        QVERIFY2(paragraph.startsWith(flowerOpenings.at(i)), qPrintable(paragraph.left(80)));
        // A lone CR or LF left inside a paragraph would mean a broken separator.
        QVERIFY(!paragraph.contains(QLatin1Char('\r')) && !paragraph.contains(QLatin1Char('\n')));
    }

    // Positive traits: a second paragraph follows a full stop and exactly one space.
    const QString &positive = r.positiveTraits;
    QVERIFY2(positive.startsWith(positiveOpenings.first()), qPrintable(positive.left(80)));
    // With two parts, the first must end in '.' and be followed by exactly one space before the
    // second begins.
    if (positiveLengths.size() == 2) {
        const int firstLength = positiveLengths.first();
        QCOMPARE(positive.size(), firstLength + 1 + positiveLengths.last());
        QCOMPARE(positive.at(firstLength - 1), QLatin1Char('.'));
        QCOMPARE(positive.at(firstLength), QLatin1Char(' '));
        QVERIFY2(positive.mid(firstLength + 1).startsWith(positiveOpenings.last()),
                 qPrintable(positive.mid(firstLength + 1, 80)));
    } else {
        QCOMPARE(positive.size(), positiveLengths.first());
    }

    QCOMPARE(r.negativeTraits.size(), negativeLength);
    QVERIFY2(r.negativeTraits.startsWith(negativeOpening), qPrintable(r.negativeTraits.left(80)));

    // Plain text: no markup, no line breaks inside the traits, nothing outside ASCII.
    for (const QString &text : {desc, positive, r.negativeTraits}) {
        QVERIFY(!text.contains(QLatin1Char('<')));
        for (QChar c : text)
            QVERIFY2(c.unicode() < 0x80, qPrintable(text.left(80)));
    }
    QVERIFY(!positive.contains(QLatin1Char('\n')) && !r.negativeTraits.contains(QLatin1Char('\n')));
}

// Goes over every ordered pair of distinct signs. Each paragraph of the first is looked for inside
// all three texts of the second.
void TestSignTable::noParagraphIsShared() {
    // A paragraph pasted into a second sign would also sit inside that sign's joined texts,
    // so look for every paragraph in every other sign's full texts.
    for (int a = 0; a < orva::SignCount; ++a) {
        const orva::SignReading &own = orva::readingFor(static_cast<Sign>(a));
        for (int b = 0; b < orva::SignCount; ++b) {
            if (a == b)
                continue;
            const orva::SignReading &other = orva::readingFor(static_cast<Sign>(b));
            for (const QString &paragraph : paragraphsOf(own)) {
                for (const QString &text :
                     {other.flowerPlantDesc, other.positiveTraits, other.negativeTraits}) {
                    // The failure message names both signs of the pair.
                    QVERIFY2(!text.contains(paragraph),
                             qPrintable(own.sunSign + QLatin1String(" / ") + other.sunSign));
                }
            }
        }
    }
}

// Runs the tests with no application object; the table needs none.
QTEST_APPLESS_MAIN(TestSignTable)

#include "tst_signtable.moc"
