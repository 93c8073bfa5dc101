#include "app/Controller.h"
#include "app/PlatformChoice.h"
#include "files/Cp1252.h"
#include "files/ReportFile.h"
#include "platform/Appearance.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportFrame/ReportFrame.h"
#include "windows/ReportView/ReportView.h"

#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

// Notes whether the windows had an icon when `window` first painted.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget *window) { window->installEventFilter(this); }
    std::optional<bool> iconAtFirstPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !iconAtFirstPaint)
            iconAtFirstPaint = !QApplication::windowIcon().isNull();
        return false;
    }
};

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void secondCopyIsRefusedAndEnds();
    void noLockIsSaidAndEnds();
    void secondCopyWithReportHandsItOver_data();
    void secondCopyWithReportHandsItOver();
    void startWithReportOpensIt();
    void runningCopyOpensHandedOverReport_data();
    void runningCopyOpensHandedOverReport();
    void backLeavesTheFocusInTheNameBox();
    void normalStartShowsOnlyTheEntryWindow();
    void iconComesRightAfterTheFirstPaint();
    void dueReminderComesBeforeTheEntryWindow();
    void platformChoice_data();
    void platformChoice();
    void endClosesEverythingAndFlushes();
    void childPlacement_data();
    void childPlacement();
    void frameLivesExactlyAsLongAsTheReportView();
    void frameCloseBoxUnloadsTheReportViewFirst();

private:
    void showReport();
    std::unique_ptr<testing::ProgramRun> app;
};

void TestStartUp::init() {
    app = std::make_unique<testing::ProgramRun>();
}

void TestStartUp::cleanup() {
    app.reset();
}

void TestStartUp::showReport() {
    orva::EntryWindow *entry = app->entry();
    entry->show();
    entry->controls()->nameEdit->setText(QStringLiteral("ANN"));
    entry->proceed();
    QVERIFY(app->controller.reportView());
}

void TestStartUp::secondCopyIsRefusedAndEnds() {
    app->seam.otherCopyRunning = true;
    app->controller.start();
    QCOMPARE(app->seam.messages.size(), 1);
    QCOMPARE(app->seam.messages.first().text, QStringLiteral("Application is already running"));
    QCOMPARE(app->seam.messages.first().icon, orva::MsgIcon::Information);
    QCOMPARE(app->seam.messages.first().buttons, orva::MsgButtons::Ok);
    QCOMPARE(app->seam.messages.first().title, QStringLiteral("Orva Devore Zudadoror"));
    QCOMPARE(app->seam.endCount, 1);
    QCOMPARE(app->seam.endCode, 0);
    QCOMPARE(app->seam.seedCount, 0); // nothing after the refusal
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// No folder could hold the lock: that is said as it is, not as another copy.
void TestStartUp::noLockIsSaidAndEnds() {
    app->seam.lockProblem = QStringLiteral("/run/user/1000: No space left on device");
    app->controller.start();
    QCOMPARE(app->seam.messages.size(), 1);
    QCOMPARE(app->seam.messages.first().text,
             QStringLiteral("The program cannot make sure that it runs only once.\n"
                            "/run/user/1000: No space left on device"));
    QCOMPARE(app->seam.messages.first().icon, orva::MsgIcon::Critical);
    QCOMPARE(app->seam.messages.first().buttons, orva::MsgButtons::Ok);
    QCOMPARE(app->seam.endCount, 1);
    QCOMPARE(app->seam.endCode, 1);
    QCOMPARE(app->seam.seedCount, 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartUp::secondCopyWithReportHandsItOver_data() {
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the running copy takes it") << true << QStringList();
    // A running copy that does not answer: the file is not silently lost.
    QTest::newRow("no answer") << false << QStringList{QStringLiteral("Application is already running")};
}

void TestStartUp::secondCopyWithReportHandsItOver() {
    QFETCH(bool, taken);
    QFETCH(QStringList, messages);
    app->seam.otherCopyRunning = true;
    app->seam.runningCopyTakesFiles = taken;
    // Relative to this copy's working folder, which the running copy does not share.
    app->controller.start(QStringLiteral("saved/ann.flo"));
    QCOMPARE(app->seam.handedOver,
             QStringList{QDir::current().absoluteFilePath(QStringLiteral("saved/ann.flo"))});
    QCOMPARE(app->seam.messageTexts(), messages);
    QCOMPARE(app->seam.endCount, 1);
    QCOMPARE(app->seam.endCode, 0);
    QVERIFY(!app->seam.handOverReceiver); // a copy that ends takes no files
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartUp::startWithReportOpensIt() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ann.flo"));
    QCOMPARE(orva::writeReport(file, orva::BirthData{QStringLiteral("ANN LEE"), 5, 1, 1980}), QString());
    app->controller.start(file);
    QVERIFY(app->seam.handedOver.isEmpty());
    QVERIFY(app->controller.currentReport());
    QCOMPARE(app->controller.currentReport()->birth.name, QStringLiteral("ANN LEE"));
    QVERIFY(app->controller.reportFrame() && app->controller.reportFrame()->isVisible());
}

void TestStartUp::runningCopyOpensHandedOverReport_data() {
    QTest::addColumn<QString>("before"); // what the running copy shows
    QTest::newRow("entry window") << "entry";
    QTest::newRow("another reading") << "report";
    QTest::newRow("exit window") << "exit";
}

void TestStartUp::runningCopyOpensHandedOverReport() {
    QFETCH(QString, before);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bob.flo"));
    QCOMPARE(orva::writeReport(file, orva::BirthData{QStringLiteral("BOB"), 20, 7, 1975}), QString());

    app->entry();
    QVERIFY(app->seam.handOverReceiver);
    if (before == QLatin1String("report")) {
        showReport();
    } else if (before == QLatin1String("exit")) {
        app->controller.entryWindow()->close();
        QVERIFY(app->controller.exitWindow()->isVisible());
    }

    app->seam.handOverReceiver(file);
    QVERIFY(app->controller.currentReport());
    QCOMPARE(app->controller.currentReport()->birth, (orva::BirthData{QStringLiteral("BOB"), 20, 7, 1975}));
    QVERIFY(app->controller.reportFrame() && app->controller.reportFrame()->isVisible());
    QVERIFY(!app->controller.entryWindow()->isVisible());
    QVERIFY(!app->controller.exitWindow()->isVisible());
    QVERIFY(app->seam.messages.isEmpty());
    QCOMPARE(app->seam.endCount, 0);

    // A file that is no report is refused as the Open command refuses it.
    app->seam.handOverReceiver(dir.filePath(QStringLiteral("notes.txt")));
    QCOMPARE(app->seam.messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
}

void TestStartUp::backLeavesTheFocusInTheNameBox() {
    orva::EntryWindow *entry = app->entry();
    QVERIFY(QTest::qWaitForWindowActive(entry));
    entry->controls()->reportButton->setFocus(); // as a click on it leaves it
    showReport();
    orva::ReportFrame *frame = app->controller.reportFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    app->controller.reportView()->controls()->backButton->setFocus();
    QTest::keyClick(app->controller.reportView()->controls()->backButton, Qt::Key_B, Qt::AltModifier);
    QVERIFY(QTest::qWaitForWindowActive(entry));
    QCOMPARE(QApplication::focusWidget(), entry->controls()->nameEdit);
    QCOMPARE(QApplication::activeWindow(), entry);
    QVERIFY(!app->controller.exitWindow()->isVisible());
}

void TestStartUp::normalStartShowsOnlyTheEntryWindow() {
    app->entry();
    QVERIFY(app->seam.seedCount >= 1);
    QCOMPARE(app->seam.endCount, 0);
    QVERIFY(app->seam.messages.isEmpty()); // first run: no update question
    orva::EntryWindow *entry = app->controller.entryWindow();
    QVERIFY(entry && entry->isVisible());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(window == entry || !window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!app->controller.reportFrame());
    QVERIFY(!app->controller.reportView());
}

// On X11 a title bar reads the icon as its window is made: the program's
// pictures are decoded only once the entry window is on screen.
void TestStartUp::iconComesRightAfterTheFirstPaint() {
    QApplication::setWindowIcon(QIcon());
    app->controller.start();
    orva::EntryWindow *entry = app->controller.entryWindow();
    QVERIFY(entry);
    FirstPaintWatch watch(entry);
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(watch.iconAtFirstPaint, std::optional<bool>(false));
    QCOMPARE(QApplication::windowIcon().cacheKey(), orva::programIcon().cacheKey());
    QCOMPARE(entry->windowIcon().cacheKey(), orva::programIcon().cacheKey());
}

void TestStartUp::dueReminderComesBeforeTheEntryWindow() {
    const QString key = QStringLiteral("Settings/") + orva::encodeText(QStringLiteral("ReminderDate"));
    app->seam.settingsStore.insert(key, orva::encodeText(QStringLiteral("2026-10-01")));
    app->seam.messageAnswers.enqueue(orva::MsgAnswer::No);
    app->seam.randomValues.enqueue(0.0f); // draw 1: the co-brand offer in front
    QStringList onScreenAtQuestion{QStringLiteral("not asked")};
    app->seam.onMessage = [&](const testing::ScriptedSeam::Message &) {
        onScreenAtQuestion.clear();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                onScreenAtQuestion << window->objectName();
    };

    orva::EntryWindow *entry = app->entry();
    QCOMPARE(app->seam.messages.size(), 1); // asked once, not again by the new entry window
    QVERIFY(app->seam.messages.first().text.startsWith(QStringLiteral("There maybe an update")));
    QCOMPARE(onScreenAtQuestion, QStringList());
    QVERIFY(entry->isVisible());
    QVERIFY(app->seam.seedCount >= 1);
    // The draw ran after the window showed and took the seeded number.
    QVERIFY(app->seam.randomValues.isEmpty());
    const QObjectList order = entry->controls()->brandStrip->children();
    QVERIFY(order.indexOf(entry->controls()->cobrandLink) > order.indexOf(entry->controls()->fullBrandLink));
}

void TestStartUp::platformChoice_data() {
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArray>("asked"); // empty: Qt's own choice stands

    QTest::newRow("Wayland desktop with XWayland")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland socket, no session type")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray(":1")
        << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without X11")
        << QByteArray() << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray();
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray("wayland")
                                        << QByteArray("wayland-0") << QByteArray(":0") << QByteArray();
    QTest::newRow("X11 desktop") << QByteArray() << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                 << QByteArray();
    QTest::newRow("no desktop at all")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray();
}

void TestStartUp::platformChoice() {
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, session);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArray, asked);
    QCOMPARE(orva::preferredPlatform({chosen, session, wayland, x11}), asked);
}

void TestStartUp::endClosesEverythingAndFlushes() {
    showReport();
    app->controller.end();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(app->seam.endCount, 1);
    QVERIFY(app->seam.flushCount >= 1);
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    QVERIFY(!app->controller.reportView());
    QVERIFY(!app->controller.reportFrame());
}

void TestStartUp::childPlacement_data() {
    QTest::addColumn<float>("screen");
    QTest::addColumn<float>("child");
    QTest::addColumn<float>("left");
    QTest::newRow("report view on a 1024 px screen") << 15360.0f << 11385.0f << 1837.5f;
    QTest::newRow("wider than the screen") << 9000.0f << 11265.0f << -1282.5f;
}

void TestStartUp::childPlacement() {
    QFETCH(float, screen);
    QFETCH(float, child);
    QFETCH(float, left);
    QCOMPARE(orva::ReportFrame::childLeftTwips(screen, child), left);
}

void TestStartUp::frameLivesExactlyAsLongAsTheReportView() {
    QVERIFY(!app->controller.reportFrame());
    showReport();
    orva::ReportFrame *frame = app->controller.reportFrame();
    QVERIFY(frame);
    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Orva Devore Zudadoror v1.45"));
    QCOMPARE(frame->area()->subWindowList().size(), 1);
    QVERIFY(frame->subWindow()->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(frame->subWindow()->pos().y(), 3); // 40 twips

    app->controller.reportView()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app->controller.reportView());
    QVERIFY(!app->controller.reportFrame());
}

void TestStartUp::frameCloseBoxUnloadsTheReportViewFirst() {
    showReport();
    app->controller.reportFrame()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!app->controller.reportView());
    QVERIFY(!app->controller.reportFrame());
    orva::ExitWindow *exitWindow = app->controller.exitWindow();
    QVERIFY(exitWindow && exitWindow->isVisible());
    QVERIFY(!app->controller.entryWindow()->isVisible());
}

ORVA_TEST_MAIN(TestStartUp)
#include "tst_startup.moc"
