/*
 * Tests the report file format: the code-page mapping between bytes and characters, the text
 * encoding applied before writing, and how lines are split and limited on reading. Writing turns
 * each line into stored bytes, as encode checks for encodeText followed by cp1252::fromUnicode,
 * and ends it with CR LF. Reading reverses this through decodeLines or readLines, which keep at
 * most four lines, read an over-long line as empty and read nothing past the scanned byte count.
 * The local helpers bytes and text build byte arrays and strings from lists of codes, so the rows
 * can spell exact values.
 */
#include "files/Cp1252.h"
#include "files/ReportFile.h"
#include "tests/support/FileNameRows.h"

#include <QBuffer>
#include <QTest>

using orva::decodeText;
using orva::encodeText;

namespace {
// Casting each int to char keeps values 128 to 255 as the same byte in the array.
QByteArray bytes(std::initializer_list<int> codes) {
    QByteArray result;
    for (const int code : codes)
        result.append(static_cast<char>(code));
    return result;
}

// Each code becomes one QChar, so a code stands for a single UTF-16 unit.
QString text(std::initializer_list<int> codes) {
    QString result;
    for (const int code : codes)
        result.append(QChar(code));
    return result;
}
} // namespace

class TestLineCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codePage_data();
    void codePage();
    void codePageIsOneToOne();
    void encode_data();
    void encode();
    void decodeUndoesEncodeUpTo170();
    void reportBytes();
    void lines_data();
    void lines();
    void chunkedReadingSplitsAlike_data();
    void chunkedReadingSplitsAlike();
    void reportName_data();
    void reportName();
};

// The rows follow the Windows-1252 table: most bytes from 0x80 to 0x9F map to typographic
// characters, while the unassigned ones map to the C1 control with the same number.
void TestLineCodec::codePage_data() {
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("NUL") << 0x00 << 0x0000;
    QTest::newRow("A") << 0x41 << 0x0041;
    QTest::newRow("DEL") << 0x7F << 0x007F;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("unassigned 81") << 0x81 << 0x0081;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("unassigned 8D") << 0x8D << 0x008D;
    QTest::newRow("Z caron") << 0x8E << 0x017D;
    QTest::newRow("unassigned 8F") << 0x8F << 0x008F;
    QTest::newRow("unassigned 90") << 0x90 << 0x0090;
    QTest::newRow("left quote") << 0x91 << 0x2018;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("unassigned 9D") << 0x9D << 0x009D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    QTest::newRow("e acute") << 0xE9 << 0x00E9;
    QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
}

void TestLineCodec::codePage() {
    QFETCH(int, byte);
    QFETCH(int, unicode);
    QCOMPARE(orva::cp1252::character(static_cast<uchar>(byte)).unicode(), unicode);
    // code is checked as the inverse of character, so each row tests both directions.
    QCOMPARE(orva::cp1252::code(QChar(unicode)), byte);
}

void TestLineCodec::codePageIsOneToOne() {
    // Every byte survives character then code, so the mapping is one-to-one over all 256 bytes.
    for (int byte = 0; byte <= 255; ++byte)
        QCOMPARE(orva::cp1252::code(orva::cp1252::character(static_cast<uchar>(byte))), byte);
    // The C1 controls that the code page puts elsewhere, and anything beyond it, have no byte.
    for (const int unicode : {0x0080, 0x0082, 0x009F, 0x0100, 0x4E2D, 0xD83D})
        QCOMPARE(orva::cp1252::code(QChar(unicode)), -1);
}

void TestLineCodec::encode_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("abc") << QStringLiteral("abc") << bytes({0xB6, 0xB7, 0xB8});
    QTest::newRow("space and z bound the name bytes") << QStringLiteral(" z") << bytes({0x75, 0xCF});
    // As the row's name says, code 0xAA is kept while 0xAB is left out of the stored bytes.
    QTest::newRow("170 is the last byte kept") << text({0xAA, 0xAB, 0x41}) << bytes({0xFF, 0x96});
    QTest::newRow("e acute left out") << QStringLiteral("REN\u00E9E") << bytes({0xA7, 0x9A, 0xA3, 0x9A});
    QTest::newRow("euro shifts by its byte") << QStringLiteral("\u20AC") << bytes({0xD5});
    // A character with no code-page byte is dropped, and the rest of the text is still stored.
    QTest::newRow("no byte, left out") << QStringLiteral("A\u4E2DB") << bytes({0x96, 0x97});
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestLineCodec::encode() {
    QFETCH(QString, plain);
    QFETCH(QByteArray, stored);
    // Comparing bytes after fromUnicode checks the encoding exactly as it would land in the file.
    QCOMPARE(orva::cp1252::fromUnicode(encodeText(plain)), stored);
}

void TestLineCodec::decodeUndoesEncodeUpTo170() {
    QString all;
    for (int code = 0; code <= 255; ++code)
        all.append(orva::cp1252::character(static_cast<uchar>(code)));
    // 171 characters, codes 0 through 170, come back unchanged; everything above them is lost in
    // encoding.
    QCOMPARE(decodeText(encodeText(all)), all.left(171));
    // Ordinary text loses every byte below 0x55: spaces, digits, A to T.
    QCOMPARE(decodeText(QStringLiteral("Hello TUV 42 xyz")),
             text({0x10, 0x17, 0x17, 0x1A, 0x00, 0x01, 0x23, 0x24, 0x25}));
}

void TestLineCodec::reportBytes() {
    const QByteArray file = orva::encodeLines(
        {QStringLiteral("ANN"), QStringLiteral("5"), QStringLiteral("January"), QStringLiteral("1980")});
    // Every line, the last one included, ends in 0x0D 0x0A, which is CR LF.
    QCOMPARE(file, bytes({0x96, 0xA3, 0xA3, 0x0D, 0x0A, 0x8A, 0x0D, 0x0A, 0x9F, 0xB6, 0xC3, 0xCA,
                          0xB6, 0xC7, 0xCE, 0x0D, 0x0A, 0x86, 0x8E, 0x8D, 0x85, 0x0D, 0x0A}));
    QCOMPARE(orva::decodeLines(file), QStringList({QStringLiteral("ANN"), QStringLiteral("5"),
                                                   QStringLiteral("January"), QStringLiteral("1980")}));
}

void TestLineCodec::lines_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");
    const QByteArray a = bytes({0xB6}); // "a"
    const QByteArray b = bytes({0xB7}); // "b"
    const QString sa = QStringLiteral("a");
    const QString sb = QStringLiteral("b");

    QTest::newRow("empty") << QByteArray() << QStringList();
    // Only four lines are kept even when more follow, and an empty third line stays as an empty
    // string.
    QTest::newRow("only the first four lines")
        << a + "\r\n" + b + "\r\n\r\n" + a + "\r\n" + b + "\r\n" + a + "\r\n"
        << QStringList({sa, sb, QString(), sa});
    QTest::newRow("three lines") << a + "\r\n" + a + "\r\n" + b + "\r\n" << QStringList({sa, sa, sb});
    QTest::newRow("last line without CR LF") << a + "\r\n" + b << QStringList({sa, sb});
    // Only a CR LF pair ends a line; a lone CR or LF is dropped from the text, so this data gives
    // the single line "aba".
    QTest::newRow("lone CR or LF does not end a line") << a + "\r" + b + "\n" + a + "\r\r\n"
                                                       << QStringList({QStringLiteral("aba")});
    // What the name box takes comes back: a name of 5,000 letters, and four
    // lines of the longest length.
    QTest::newRow("name of 5,000 letters is kept")
        << a.repeated(5000) + "\r\n" + b << QStringList({sa.repeated(5000), sb});
    // Since the 5,000-letter name comes back, kLongestLine is at least 5,000. A line of exactly
    // that length is kept; one byte more and it reads as empty, but it still counts as a line.
    const qsizetype longest = orva::kLongestLine;
    QTest::newRow("four longest lines are kept")
        << (a.repeated(longest) + "\r\n").repeated(4) << QStringList(4, sa.repeated(longest));
    QTest::newRow("longer line reads as empty") << a.repeated(longest + 1) + "\r\n" + b + "\r\n"
                                                << QStringList({QString(), sb});
    QTest::newRow("long last line without CR LF")
        << b + "\r\n" + a.repeated(longest + 1) << QStringList({sb, QString()});
    // The first line alone fills scanBytes, so its CR LF lies beyond the scan and not even that
    // line is returned.
    QTest::newRow("lines beyond the scanned bytes are not read")
        << QByteArray(orva::ReadLimits{}.scanBytes, 'x') + "\r\n" + b + "\r\n"
        << QStringList();
}

void TestLineCodec::lines() {
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    QCOMPARE(orva::decodeLines(data), expected);
}

void TestLineCodec::chunkedReadingSplitsAlike_data() {
    QTest::addColumn<int>("chunk");
    // Chunks of 1, 2, 3 and 5 bytes cut the sample at every position, while 4096 reads it in one
    // go.
    for (const int chunk : {1, 2, 3, 5, 4096})
        QTest::newRow(QByteArray::number(chunk).constData()) << chunk;
}

void TestLineCodec::chunkedReadingSplitsAlike() {
    QFETCH(int, chunk);
    // CR LF pairs and the line limit fall on every chunk boundary somewhere.
    QByteArray data = bytes({0xB6, 0x0D, 0x0A, 0x0D, 0x0D, 0x0A, 0xB7, 0x0D, 0xB8, 0x0D, 0x0A});
    // The eight-byte last line is longer than the 7 in limits, so it comes back as an empty line.
    data += QByteArray(8, char(0xB9)) + "\r\n";
    const orva::ReadLimits limits{7, 64};
    QBuffer device(&data);
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QStringList expected = {QStringLiteral("a"), QString(), QStringLiteral("bc"), QString()};
    // The device reader and the whole-buffer decoder must give the same lines for the same limits.
    QCOMPARE(orva::readLines(device, limits, chunk), expected);
    QCOMPARE(orva::decodeLines(data, limits), expected);
}

void TestLineCodec::reportName_data() {
    testing::filename::addRows();
    // Only the file's own name decides, so a folder named like a report above a .txt file is
    // refused.
    QTest::newRow("in a folder") << "/home/ann/x.flo" << true;
    QTest::newRow("a folder named like a report") << "/home/ann.flo/x.txt" << false;
    // An empty name is never a report name.
    QTest::newRow("nothing") << "" << false;
}

void TestLineCodec::reportName() {
    QFETCH(QString, fileName);
    QFETCH(bool, accepted);
    QCOMPARE(orva::hasReportName(fileName), accepted);
}

QTEST_APPLESS_MAIN(TestLineCodec)
#include "tst_reportfile.moc"
