#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>

// Every menu entry and link label of the entry window, the report view and the
// about box that opens a web page, with the page it must open, written out in full so that an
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

// Where the control is.
enum class Window { Entry, ReportView, About };
// How the user follows it.
enum class Press { Trigger, Click, Space };

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Press)

class TestLinks : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void opensItsPage_data();
    void opensItsPage();

private:
    void follow(QWidget *top, const QString &control, Press press);
};

void TestLinks::opensItsPage_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Press>("press");
    QTest::addColumn<QString>("address");

    const QString help = kSite + "/zudadoror/help.html", home = kSite + "/",
                  download = kSite + "/zudadoror/download.html", donate = kSite + "/help/donate.html",
                  coBrand = kSite + "/help/co-brand.html", fullBrand = kSite + "/help/fully-branded.html";
    const std::pair<Window, const char *> windows[] = {{Window::Entry, "entry window"},
                                                       {Window::ReportView, "report view"}};
    for (const auto &[w, name] : windows) {
        QTest::addRow("%s Online Help", name) << w << "onlineHelpAction" << Press::Trigger << help;
        QTest::addRow("%s Visit Us Online", name) << w << "visitAction" << Press::Trigger << home;
        QTest::addRow("%s Check for Software Update", name)
            << w << "updateAction" << Press::Trigger << download;
        QTest::addRow("%s Donate", name) << w << "donateAction" << Press::Trigger << donate;
        QTest::addRow("%s co-brand offer", name) << w << "cobrandLink" << Press::Click << coBrand;
        QTest::addRow("%s full-brand offer", name) << w << "fullBrandLink" << Press::Click << fullBrand;
        QTest::addRow("%s discussion board banner", name) << w << "discussionBanner" << Press::Click << home;
    }
    QTest::newRow("report view banner strip")
        << Window::ReportView << "discussionStrip" << Press::Click << home;
    QTest::newRow("report view banner strip, Space")
        << Window::ReportView << "discussionStrip" << Press::Space << home;
    QTest::newRow("report view learn more") << Window::ReportView << "websiteLink" << Press::Click << home;
    QTest::newRow("about box home page") << Window::About << "homePageLink" << Press::Click << home;
    QTest::newRow("about box full branding offer")
        << Window::About << "detailsLink" << Press::Click << fullBrand;
}

void TestLinks::opensItsPage() {
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(Press, press);
    QFETCH(QString, address);

    if (window == Window::About) {
        // The about box is modal: its links are followed while it is open.
        app->dialogs.whileModal = [&](QDialog *box) { follow(box, control, press); };
        app->session.showAbout();
        QCOMPARE(app->dialogs.modalWindows.size(), 1);
    } else {
        QMainWindow *top = app->entry();
        if (window == Window::ReportView)
            top = app->showAnnLeeReport();
        QVERIFY(top);
        top->show();
        if (press == Press::Trigger) {
            auto *action = top->findChild<QAction *>(control);
            QVERIFY(action);
            // The report view's menus are shown on its frame's menu bar.
            const QMenuBar *bar =
                window == Window::ReportView ? app->session.reportFrame()->menuBar() : top->menuBar();
            QVERIFY(inMenuBar(bar, action));
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            follow(top, control, press);
        }
    }
    QCOMPARE(app->desktop.openedUrls, QList<QUrl>{QUrl(address)});
}

void TestLinks::follow(QWidget *top, const QString &control, Press press) {
    QWidget *widget = top->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
    if (press == Press::Space) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
    } else {
        // Of two stacked offers, the one behind is clicked all the same.
        widget->raise();
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    }
}

ORVA_TEST_MAIN(TestLinks)
#include "tst_links.moc"
