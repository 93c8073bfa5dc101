#include "app/CommandLine.h"

#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reportToOpen_data();
    void reportToOpen();
};

void TestCommandLine::reportToOpen_data() {
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("report");
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("a lone path") << QStringList{"report.flo"} << "report.flo";
    QTest::newRow("after --") << QStringList{"--", "report.flo"} << "report.flo";
    QTest::newRow("after options") << QStringList{"--verbose", "-x", "report.flo"} << "report.flo";
    QTest::newRow("several paths: the first") << QStringList{"a.flo", "b.flo"} << "a.flo";
    QTest::newRow("a name like an option after --")
        << QStringList{"-v", "--", "-odd.flo", "b.flo"} << "-odd.flo";
    QTest::newRow("a second -- is a path") << QStringList{"--", "--"} << "--";
    QTest::newRow("nothing after --") << QStringList{"-v", "--"} << "";
    QTest::newRow("an empty argument is no path") << QStringList{"", "a.flo"} << "a.flo";
}

void TestCommandLine::reportToOpen() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    arguments.prepend(QStringLiteral("/usr/bin/orva-zudadoror"));
    QCOMPARE(orva::reportToOpen(arguments), report);
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
