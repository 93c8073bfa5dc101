/*
 * Tests parseCommandLine and answerHelpOrVersion. parseCommandLine turns the argument list into a
 * request (start, help, version or unknown option), a report path to open and any text to print.
 * answerHelpOrVersion looks at the raw argc and argv before the application object exists. The
 * parse table lists arguments without the program's name; parse puts one in front, then checks the
 * request, the report and, when a text is expected, that some whole line of the output equals it.
 * The rows cover the -- separator, help winning over paths and unknown options, and letters that
 * are not split into single options.
 */
#include "app/CommandLine.h"

#include <QTest>

using Request = orva::CommandLine::Request;
// Registering the nested enum lets QTest store Request values in a table column and QFETCH them
// back.
Q_DECLARE_METATYPE(Request)

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void helpAndVersionBeforeStart();
};

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name, Qt's own options taken out
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("text"); // a line the text must hold
    // With no arguments the program starts with no report and prints nothing.
    QTest::newRow("nothing") << QStringList{} << Request::Start << ""
                             << "";
    QTest::newRow("a lone path") << QStringList{"report.flo"} << Request::Start << "report.flo"
                                 << "";
    QTest::newRow("after --") << QStringList{"--", "report.flo"} << Request::Start << "report.flo"
                              << "";
    // Only the first path is kept; later ones are dropped without any message.
    QTest::newRow("several paths: the first") << QStringList{"a.flo", "b.flo"} << Request::Start << "a.flo"
                                              << "";
    QTest::newRow("a name like an option after --")
        << QStringList{"--", "-odd.flo", "b.flo"} << Request::Start << "-odd.flo"
        << "";
    // After the first --, every argument is a path, even another -- or --help.
    QTest::newRow("a second -- is a path") << QStringList{"--", "--"} << Request::Start << "--"
                                           << "";
    QTest::newRow("--help after -- is a path") << QStringList{"--", "--help"} << Request::Start << "--help"
                                               << "";
    QTest::newRow("nothing after --") << QStringList{"--"} << Request::Start << ""
                                      << "";
    // An empty argument is skipped, so the first non-empty one becomes the report.
    QTest::newRow("an empty argument is no path") << QStringList{"", "a.flo"} << Request::Start << "a.flo"
                                                  << "";

    const QString usage = QStringLiteral("Usage: orva-zudadoror [options] [file]");
    QTest::newRow("--help") << QStringList{"--help"} << Request::Help << "" << usage;
    QTest::newRow("-h") << QStringList{"-h"} << Request::Help << "" << usage;
    QTest::newRow("help lists --version") << QStringList{"--help"} << Request::Help << ""
                                          << "  -v, --version  Show the program's name and version and exit.";
    // Help wins wherever it stands: a path before it, or an unknown option ahead of it, still
    // gives Help with no report.
    QTest::newRow("help wins over a path") << QStringList{"a.flo", "--help"} << Request::Help << "" << usage;
    QTest::newRow("help wins over an unknown option")
        << QStringList{"--bogus", "--help"} << Request::Help << "" << usage;
    QTest::newRow("--version") << QStringList{"--version"} << Request::Version << ""
                               << "orva-zudadoror 1.45";
    // With -v the path that follows is ignored and the report stays empty.
    QTest::newRow("-v") << QStringList{"-v", "a.flo"} << Request::Version << ""
                        << "orva-zudadoror 1.45";

    const QString tryHelp = QStringLiteral("Try 'orva-zudadoror --help' for more information.");
    // The unknown-option message names the option without its dashes; the short-option row checks
    // instead for the line that points to --help.
    QTest::newRow("unknown long option") << QStringList{"--bogus", "a.flo"} << Request::UnknownOption << ""
                                         << "orva-zudadoror: Unknown option 'bogus'.";
    QTest::newRow("unknown short option")
        << QStringList{"-x", "--"} << Request::UnknownOption << "" << tryHelp;
    // -hv is read as one option named hv, not as -h followed by -v.
    QTest::newRow("letters are not a cluster of -h and -v")
        << QStringList{"-hv"} << Request::UnknownOption << ""
        << "orva-zudadoror: Unknown option 'hv'.";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(QString, report);
    QFETCH(QString, text);
    // The table leaves out the program's name, so one is put first here to match the shape of a
    // real argument list.
    arguments.prepend(QStringLiteral("/usr/bin/orva-zudadoror"));
    const orva::CommandLine commandLine = orva::parseCommandLine(arguments);
    QCOMPARE(commandLine.request, request);
    QCOMPARE(commandLine.report, report);
    // An empty expected text means nothing may be printed at all. Matching a whole line lets a row
    // pick any line of a longer message, and on failure the full text is shown.
    if (text.isEmpty())
        QVERIFY(commandLine.text.isEmpty());
    else
        QVERIFY2(commandLine.text.split(QLatin1Char('\n')).contains(text), qPrintable(commandLine.text));
}

// Before QApplication the raw arguments still hold Qt's own options: they must
// neither hide a help request nor be answered as unknown there.
void TestCommandLine::helpAndVersionBeforeStart() {
    QByteArray program("orva-zudadoror"), platform("-platform"), offscreen("offscreen"), file("a.flo");
    char *start[] = {program.data(), platform.data(), offscreen.data(), file.data(), nullptr};
    // std::nullopt means no early answer: the Qt option -platform, its value and the path pass
    // through untouched.
    QCOMPARE(orva::answerHelpOrVersion(4, start), std::nullopt);
    QByteArray bogus("--bogus");
    char *unknown[] = {program.data(), bogus.data(), nullptr};
    // The count excludes the trailing null pointer, just as argc would.
    QCOMPARE(orva::answerHelpOrVersion(2, unknown), std::nullopt);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
