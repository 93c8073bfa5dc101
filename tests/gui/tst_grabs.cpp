// Every window, every list's popup and every menu, grabbed at scale 1, for
// comparing two builds pixel for pixel. The grabs depend on the machine's
// fonts, so no reference lives in the repository:
//   ORVA_GRAB_DIR=DIR      writes this build's grabs to DIR
//   ORVA_GRAB_REFERENCE=DIR  compares them with an earlier build's grabs
// Without either the test only checks that each grab can be made.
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
    if (const QString out = qEnvironmentVariable("ORVA_GRAB_DIR"); !out.isEmpty()) {
        QDir().mkpath(out);
        QVERIFY(grab.save(QDir(out).filePath(file)));
    }
    if (const QString reference = qEnvironmentVariable("ORVA_GRAB_REFERENCE"); !reference.isEmpty()) {
        const QImage expected = QImage(QDir(reference).filePath(file)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference grab ") + file));
        QVERIFY2(grab == expected, qPrintable(name + QStringLiteral(" differs from its reference")));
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
