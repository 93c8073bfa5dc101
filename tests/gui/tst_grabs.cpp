// Every window, every list's popup and every menu, grabbed at scale 1 and
// compared with the references in tests/gui/grabs. The grabs depend on the
// fonts installed, so the references hold for the build machine's. After a
// deliberate change of the look, write them anew with
//   ORVA_GRAB_WRITE=$PWD/tests/gui/grabs ctest --preset default -R tst_grabs
// and look at what changed before committing them. A grab that differs is
// written beside the test's binary as <name>-actual.png.
#include "tests/support/ProgramRun.h"
#include "tests/support/TestMain.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/AboutDialog/AboutDialog.h"
#include "windows/ExitWindow/ExitWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportFrame/ReportFrame.h"

#include <QAbstractItemView>
#include <QDir>
#include <QMenu>

namespace {
// Same size, and no colour channel of any pixel off by more than a rounding
// step of the rasteriser.
bool sameLook(const QImage &grab, const QImage &expected) {
    if (grab.size() != expected.size())
        return false;
    constexpr int kTolerance = 2;
    for (int y = 0; y < grab.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(grab.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < grab.width(); ++x) {
            if (qAbs(qRed(a[x]) - qRed(b[x])) > kTolerance ||
                qAbs(qGreen(a[x]) - qGreen(b[x])) > kTolerance ||
                qAbs(qBlue(a[x]) - qBlue(b[x])) > kTolerance ||
                qAbs(qAlpha(a[x]) - qAlpha(b[x])) > kTolerance)
                return false;
        }
    }
    return true;
}
} // namespace

class TestGrabs : public testing::ProgramTest {
    Q_OBJECT
private Q_SLOTS:
    void windows();

private:
    void check(const QString &name, QWidget *widget);
};

void TestGrabs::check(const QString &name, QWidget *widget) {
    QVERIFY2(widget && widget->isVisible(), qPrintable(name));
    QCoreApplication::processEvents();
    const QImage grab = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!grab.isNull(), qPrintable(name));
    const QString file = name + QStringLiteral(".png");
    if (const QString out = qEnvironmentVariable("ORVA_GRAB_WRITE"); !out.isEmpty()) {
        QDir().mkpath(out);
        QVERIFY(grab.save(QDir(out).filePath(file), "PNG", 0)); // smallest file
        return;
    }
    const QString reference = QFINDTESTDATA(QStringLiteral("grabs/") + file);
    QVERIFY2(!reference.isEmpty(), qPrintable(QStringLiteral("no reference for ") + name));
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(reference));
    if (!sameLook(grab, expected)) {
        const QString actual =
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral("-actual.png");
        grab.save(actual);
        QFAIL(
            qPrintable(name + QStringLiteral(" differs from its reference; this build's grab is ") + actual));
    }
}

void TestGrabs::windows() {
    orva::EntryWindow *entry = app->entry();
    QVERIFY(QTest::qWaitForWindowExposed(entry));
    check(QStringLiteral("entry"), entry);
    Ui::EntryWindow *ui = entry->controls();
    for (QComboBox *list : {ui->dayList, ui->monthList, ui->yearList}) {
        list->showPopup();
        check(QStringLiteral("entry-") + list->property("layoutName").toString() + QStringLiteral("-popup"),
              list->view()->window());
        list->hidePopup();
    }
    for (QMenu *menu : {ui->fileMenu, ui->helpMenu}) {
        menu->popup(entry->geometry().topLeft());
        check(QStringLiteral("entry-") + menu->property("layoutName").toString(), menu);
        menu->hide();
    }

    orva::ReportView *view = app->showAnnLeeReport();
    QVERIFY(view);
    check(QStringLiteral("report-frame"), app->session.reportFrame());
    app->dialogs.keepModalOpen = true;
    view->controls()->printButton->click();
    check(QStringLiteral("report-document"), app->session.documentWindow());

    auto *about = app->own(new orva::AboutDialog(app->desktop));
    about->show();
    check(QStringLiteral("about"), about);

    app->session.documentWindow()->close();
    view->controls()->exitButton->click();
    check(QStringLiteral("exit"), app->session.exitWindow());
}

ORVA_TEST_MAIN(TestGrabs)
#include "tst_grabs.moc"
