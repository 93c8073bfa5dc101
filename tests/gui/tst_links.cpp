#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Every menu entry and link label of the entry window and the report view that
// opens a web page, with the page it must open, written out in full so that an
// entry wired to the wrong page fails here.

namespace {

const QString kSite = QStringLiteral("https://www.lunevale.example");

// Whether `action` is on the menu bar, or in one of its menus.
bool inMenuBar(const QMenuBar *bar, QAction *action) {
    const QList<QAction *> top = bar->actions();
    if (top.contains(action))
        return true;
    for (QAction *entry : top)
        if (entry->menu() && entry->menu()->actions().contains(action))
            return true;
    return false;
}

} // namespace

class TestLinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensItsPage_data();
    void opensItsPage();

private:
    std::unique_ptr<testing::ProgramRun> app;
};

void TestLinks::init() {
    app = std::make_unique<testing::ProgramRun>();
}

void TestLinks::cleanup() {
    app.reset();
}

void TestLinks::opensItsPage_data() {
    QTest::addColumn<QString>("window"); // entry window or report view
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    const QString help = kSite + "/zudadoror/help.html", home = kSite + "/",
                  download = kSite + "/zudadoror/download.html", donate = kSite + "/help/donate.html",
                  coBrand = kSite + "/help/co-brand.html", fullBrand = kSite + "/help/fully-branded.html";
    for (const char *window : {"entry window", "report view"}) {
        const QString w = QString::fromLatin1(window);
        QTest::newRow(qPrintable(w + " Online Help")) << w << "onlineHelpAction" << help;
        QTest::newRow(qPrintable(w + " Visit Us Online")) << w << "visitAction" << home;
        QTest::newRow(qPrintable(w + " Check for Software Update")) << w << "updateAction" << download;
        QTest::newRow(qPrintable(w + " Donate")) << w << "donateAction" << donate;
        QTest::newRow(qPrintable(w + " co-brand offer")) << w << "cobrandLink" << coBrand;
        QTest::newRow(qPrintable(w + " full-brand offer")) << w << "fullBrandLink" << fullBrand;
        QTest::newRow(qPrintable(w + " discussion board banner")) << w << "discussionBanner" << home;
    }
    QTest::newRow("report view banner strip") << "report view"
                                              << "discussionStrip" << home;
    QTest::newRow("report view learn more") << "report view"
                                            << "websiteLink" << home;
}

void TestLinks::opensItsPage() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, address);

    QMainWindow *top = app->entry();
    if (window == QLatin1String("report view"))
        top = app->showAnnLeeReport();
    QVERIFY(top);
    top->show();

    if (control.endsWith(QLatin1String("Action"))) {
        auto *action = top->findChild<QAction *>(control);
        QVERIFY(action);
        // The report view's menus are shown on its frame's menu bar.
        const QMenuBar *bar =
            window == QLatin1String("report view") ? app->session.reportFrame()->menuBar() : top->menuBar();
        QVERIFY(inMenuBar(bar, action));
        QVERIFY(action->isEnabled());
        action->trigger();
    } else {
        QWidget *widget = top->findChild<QWidget *>(control);
        QVERIFY(widget);
        // Of two stacked offers, the one behind is clicked all the same.
        widget->raise();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    }
    QCOMPARE(app->desktop.openedUrls, QList<QUrl>{QUrl(address)});
}

ORVA_TEST_MAIN(TestLinks)
#include "tst_links.moc"
