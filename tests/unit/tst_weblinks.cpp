/*
 * Checks that WebAddressMarker turns web, file, ftp and mailto addresses in a QTextDocument into
 * anchors whose href is their own text. It covers both text present when the marker is made and
 * text inserted later. It also checks that webAddressToOpen maps a link's text to the QUrl to
 * open, or to an empty QUrl when refused. The marked helper reads the result back by walking every
 * fragment of every block, so the data-driven rows compare ordered lists of "href = text" strings.
 */
#include "report/WebLinkDetection.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The addresses marked in `document`, in order, each as "href = marked text".
QStringList marked(const QTextDocument &document) {
    QStringList hrefs;
    // setPlainText makes each line its own block, so the two-line row yields one anchor per block.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The mark covers exactly the address it opens.
            if (fragment.charFormat().isAnchor())
                hrefs.append(fragment.charFormat().anchorHref() + QStringLiteral(" = ") + fragment.text());
        }
    }
    return hrefs;
}
} // namespace

class TestWebLinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detection_data();
    void detection();
    void addedTextIsMarkedToo();
    void addressToOpen_data();
    void addressToOpen();
};

void TestWebLinks::detection_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");

    QTest::newRow("none") << "Name :- ANN" << QStringList();
    QTest::newRow("https") << "Visit https://www.lunevale.example/ today"
                           << QStringList{"https://www.lunevale.example/"};
    QTest::newRow("bare www, sentence's full stop left out")
        << "See www.lunevale.example/forum." << QStringList{"www.lunevale.example/forum"};
    QTest::newRow("closing bracket and quote left out")
        << "(see \"http://a.example/x\")" << QStringList{"http://a.example/x"};
    QTest::newRow("schemes in any case") << "HTTP://A.EXAMPLE" << QStringList{"HTTP://A.EXAMPLE"};
    // Detected, to be refused when clicked.
    QTest::newRow("file, ftp and mailto")
        << "file:///etc/passwd or ftp://files.lunevale.example/x, mailto:ann@lunevale.example"
        << QStringList{"file:///etc/passwd", "ftp://files.lunevale.example/x", "mailto:ann@lunevale.example"};
    QTest::newRow("two on separate lines")
        << "http://a.example\nhttp://b.example" << QStringList{"http://a.example", "http://b.example"};
    QTest::newRow("inside a word is no address") << "awww.example" << QStringList();
}

void TestWebLinks::detection() {
    QFETCH(QString, text);
    QFETCH(QStringList, marked);
    QTextDocument document;
    document.setPlainText(text);
    new orva::WebAddressMarker(&document);
    QStringList expected;
    // Each address is marked with itself as href, so its expected entry is "address = address".
    for (const QString &address : std::as_const(marked))
        expected.append(address + QStringLiteral(" = ") + address);
    // The qualified name reaches the helper function, which the local list named marked hides.
    QCOMPARE(::marked(document), expected);
}

void TestWebLinks::addedTextIsMarkedToo() {
    QTextDocument document;
    new orva::WebAddressMarker(&document);
    QTextCursor(&document).insertText(QStringLiteral("Visit www.lunevale.example"));
    QCOMPARE(marked(document), QStringList{"www.lunevale.example = www.lunevale.example"});
}

void TestWebLinks::addressToOpen_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("opened"); // empty: refused

    QTest::newRow("https") << "https://www.lunevale.example/" << QUrl("https://www.lunevale.example/");
    QTest::newRow("http") << "http://a.example/x?y=1" << QUrl("http://a.example/x?y=1");
    QTest::newRow("bare www taken as http")
        << "www.lunevale.example/forum" << QUrl("http://www.lunevale.example/forum");
    QTest::newRow("capital scheme") << "HTTPS://A.EXAMPLE" << QUrl("https://a.example");
    QTest::newRow("file") << "file:///etc/passwd" << QUrl();
    QTest::newRow("ftp") << "ftp://files.lunevale.example/x" << QUrl();
    QTest::newRow("mailto") << "mailto:ann@lunevale.example" << QUrl();
    // An http address with an empty host is refused just like a scheme that is not opened.
    QTest::newRow("no host") << "http:///x" << QUrl();
    QTest::newRow("script") << "javascript:alert(1)" << QUrl();
    QTest::newRow("empty") << "" << QUrl();
}

void TestWebLinks::addressToOpen() {
    QFETCH(QString, link);
    QFETCH(QUrl, opened);
    QCOMPARE(orva::webAddressToOpen(link), opened);
}

// Runs each private slot; a slot with a _data partner runs once per row of its table.
QTEST_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
