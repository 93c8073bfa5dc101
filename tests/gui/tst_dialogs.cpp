/*
 * Drives QtDialogs' real print, file and message dialogs from inside their modal loops: a
 * ModalWatcher polls the active modal widget every 20 ms, and each test's step inspects, fills and
 * closes it before the seam call's result is compared with the data row. The print tests check
 * which range choices are offered and that the user's choice reaches PrintRequest while no page
 * range reaches the printer; the file tests check suffixes, read-only and write-protected refusals
 * and what Open lists; the message test checks the box's width against its title.
 */
#include "files/ReportFile.h"
#include "platform/Dialogs.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <utility>

// The real print and file dialogs of QtSeam, driven from inside their own
// event loop: every test answers the dialog it opens, so none is left waiting.

namespace {

// Runs `step` with each modal window in front, every few milliseconds, until
// stopped with the watcher.
class ModalWatcher {
public:
    // The watcher must outlive the dialog call; its timer stops when the watcher is destroyed at
    // the end of the test.
    explicit ModalWatcher(std::function<void(QWidget *)> step) {
        m_timer.setInterval(20);
        // step is copied into the lambda, but whatever step captures by reference must still live
        // while the timer runs.
        QObject::connect(&m_timer, &QTimer::timeout, [step] {
            // Every tick that finds a modal widget calls step again, so a step must cope with
            // seeing the same window twice; ticks with nothing modal in front do nothing.
            if (QWidget *modal = QApplication::activeModalWidget())
                step(modal);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The choices of what to print that the dialog is asked for.
QStringList rangeOptions(const QPrintDialog *dialog) {
    // Names, in a fixed order, the range options enabled on the dialog; an empty list means none
    // of the three is enabled.
    QStringList asked;
    for (const auto &[option, name] : {std::pair{QAbstractPrintDialog::PrintSelection, "selection"},
                                       std::pair{QAbstractPrintDialog::PrintPageRange, "pages"},
                                       std::pair{QAbstractPrintDialog::PrintCurrentPage, "current page"}}) {
        if (dialog->testOption(option))
            asked << QString::fromLatin1(name);
    }
    return asked;
}

} // namespace

// Each test with a _data function runs once per row, and QFETCH reads that row's columns by the
// names given to addColumn.
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printDialogOffersNoPages_data();
    void printDialogOffersNoPages();
    void printDialogChoice_data();
    void printDialogChoice();
    void fileDialog_data();
    void fileDialog();
    void openListsOnlyWhatItTakes();
    void messageBoxFitsItsTitle_data();
    void messageBoxFitsItsTitle();
};

void TestDialogs::printDialogOffersNoPages_data() {
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QStringList>("asked");
    // With nothing selected no range option may be enabled; with text selected only Selection may
    // be.
    QTest::newRow("nothing selected") << false << QStringList{};
    QTest::newRow("text selected") << true << QStringList{"selection"};
}

void TestDialogs::printDialogOffersNoPages() {
    QFETCH(bool, selection);
    QFETCH(QStringList, asked);

    // Qt still offers pages wherever a print server can pick them itself;
    // printDialogChoice shows that such a choice prints the whole report.
    QStringList seen;
    bool preset = false;
    // Records what the dialog offers and whether it opened on Selection, then rejects it, so
    // printDialog must return false.
    ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog)
            return;
        seen = rangeOptions(dialog);
        preset = dialog->printRange() == QAbstractPrintDialog::Selection;
        dialog->reject();
    });

    orva::QtDialogs seam;
    QPrinter printer;
    orva::PrintRequest request;
    request.selectionPreset = selection;
    QVERIFY(!seam.printDialog(nullptr, printer, request));
    QCOMPARE(seen, asked);
    QCOMPARE(preset, selection);
}

void TestDialogs::printDialogChoice_data() {
    QTest::addColumn<QString>("choice"); // the radio button the user picks
    QTest::addColumn<bool>("selectionOnly");

    // In the last row printRange is checked with pages 2 to 3 although the dialog hides it; the
    // request must still not be selection-only.
    QTest::newRow("Selection kept") << "printSelection" << true;
    QTest::newRow("Selection switched to All") << "printAll" << false;
    QTest::newRow("pages 2 to 3 forced through") << "printRange" << false;
}

void TestDialogs::printDialogChoice() {
    QFETCH(QString, choice);
    QFETCH(bool, selectionOnly);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (!dialog)
            return;
        // When Qt's own filename edit is found, print-to-file output is aimed into the temporary
        // folder.
        if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(folder.filePath(QStringLiteral("report.pdf")));
        // A page range reaches the printer only if the dialog lets it through;
        // here it is set even though the choice is hidden.
        dialog->findChild<QRadioButton *>(choice)->setChecked(true);
        if (choice == QLatin1String("printRange")) {
            dialog->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(2);
            dialog->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(3);
        }
        dialog->accept();
    });

    orva::QtDialogs seam;
    QPrinter printer;
    orva::PrintRequest request;
    request.selectionPreset = true;
    QVERIFY(seam.printDialog(nullptr, printer, request));
    QCOMPARE(request.printSelectionOnly, selectionOnly);
    // Whatever was checked, the printer must leave the dialog with no page range and from and to
    // pages of 0, so the whole report is printed.
    QVERIFY(printer.printRange() != QPrinter::PageRange);
    QCOMPARE(printer.fromPage(), 0);
    QCOMPARE(printer.toPage(), 0);
}

void TestDialogs::fileDialog_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QStringList>("files"); // made in the folder first; "-ro" marks a read-only one
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");  // relative to the folder; empty: nothing chosen
    QTest::addColumn<QString>("warning"); // part of the warning shown; empty: none

    // A name with no dot that exists as typed is returned unchanged, although it ends in "flo".
    QTest::newRow("name ending in flo, no dot") << false << QStringList{"reportflo"} << true << "reportflo"
                                                << "reportflo"
                                                << "";
    // With only report.flo present, typing "report" resolves through the default suffix.
    QTest::newRow("name without extension") << false << QStringList{"report.flo"} << true << "report"
                                            << "report.flo"
                                            << "";
    // The "-ro" marker is stripped and the file made read-only; refuseReadOnly turns it into a
    // warning instead of a result.
    QTest::newRow("read-only file") << false << QStringList{"report.flo-ro"} << true << "report.flo"
                                    << ""
                                    << "read-only";
    // A folder without write permission is refused with a warning, even though the file exists.
    QTest::newRow("write-protected folder") << false << QStringList{"report.flo"} << false << "report.flo"
                                            << ""
                                            << "write-protected";
    // Save appends ".flo" to a name without an extension, even one that ends in "flo".
    QTest::newRow("save: name gets the extension") << true << QStringList{} << true << "reportflo"
                                                   << "reportflo.flo"
                                                   << "";
    // Whatever Save writes, Open takes: a name Open would refuse gets the extension.
    QTest::newRow("save: extension in capitals") << true << QStringList{} << true << "UPPER.FLO"
                                                 << "UPPER.FLO.flo"
                                                 << "";
    QTest::newRow("save: another extension") << true << QStringList{} << true << "notes.txt"
                                             << "notes.txt.flo"
                                             << "";
    QTest::newRow("save: the extension as it is") << true << QStringList{} << true << "ann.flo"
                                                  << "ann.flo"
                                                  << "";
    // Save into a folder without write permission warns and returns nothing.
    QTest::newRow("save: write-protected folder") << true << QStringList{} << false << "report"
                                                  << ""
                                                  << "write-protected";
}

void TestDialogs::fileDialog() {
    QFETCH(bool, save);
    QFETCH(QStringList, files);
    QFETCH(bool, folderWritable);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Works on a copy of each name so remove() can strip the marker.
    for (QString name : files) {
        const bool readOnly = name.endsWith(QLatin1String("-ro"));
        name.remove(QLatin1String("-ro"));
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        if (readOnly)
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadUser));
    }
    // The folder's permissions are saved now and restored right after the dialog, before any
    // QCOMPARE can return early, so QTemporaryDir can still delete the folder.
    const QFile::Permissions open = QFile::permissions(folder.path());
    // Read and execute only: the folder can be listed and entered, but nothing can be created in
    // it.
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(folder.path(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser));

    QString shownWarning;
    bool typedIn = false;
    ModalWatcher watcher([&](QWidget *modal) {
        // A warning box comes up over the file dialog; its text is kept and accepting it returns
        // to the file dialog.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shownWarning = box->text();
            box->accept();
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        // Seeing the file dialog again after the name was typed means accept did not close it;
        // rejecting ends the call with an empty result.
        if (typedIn) { // still open after the attempt: refused
            dialog->reject();
            return;
        }
        typedIn = true;
        dialog->setDirectory(folder.path());
        // Typed in: the name box shows what selectFile() gives unless it has the focus.
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(typed);
        // Queued, so accept runs from the dialog's own event loop after this tick returns, not
        // inside the timer slot.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });

    orva::QtDialogs seam;
    orva::FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)");
    options.defaultSuffix = QStringLiteral("flo");
    options.fileMustExist = !save;
    options.refuseReadOnly = true;
    const QString result = save ? seam.saveFileName(nullptr, options) : seam.openFileName(nullptr, options);
    QFile::setPermissions(folder.path(), open);

    // chosen is relative to the folder; an empty chosen expects an empty result.
    QCOMPARE(result, chosen.isEmpty() ? QString() : folder.filePath(chosen));
    if (warning.isEmpty())
        QCOMPARE(shownWarning, QString());
    else
        QVERIFY2(shownWarning.contains(warning), qPrintable(shownWarning));
}

// Every file the Open dialog lists, Open takes; and it lists what Save writes.
void TestDialogs::openListsOnlyWhatItTakes() {
    // Names varying in case, with extra suffixes and a trailing tilde, so that hasReportName is
    // checked against each one the dialog lists.
    const QStringList names{"ann.flo",     "UPPER.FLO", "mixed.Flo", "notes.txt",
                            "ann.flo.txt", "reportflo", "ann.flo~"};
    const QStringList written{"ann.flo"}; // as Save writes any typed name (see fileDialog)
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : names) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QStringList listed;
    bool loaded = false;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
        if (!model)
            return;
        // The model is connected and the folder set only on the first tick; later ticks do nothing
        // while the listing loads.
        if (!loaded) {
            // directoryLoaded fires once the model has read the folder; its rows are then the
            // files the filter let through, and rejecting ends the dialog.
            QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [&, dialog, model] {
                const QModelIndex root = model->index(folder.path());
                for (int row = 0; row < model->rowCount(root); ++row)
                    listed << model->fileName(model->index(row, 0, root));
                dialog->reject();
            });
            loaded = true;
            dialog->setDirectory(folder.path());
        }
    });

    orva::QtDialogs dialogs;
    orva::FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)");
    options.defaultSuffix = QStringLiteral("flo");
    options.fileMustExist = true;
    QCOMPARE(dialogs.openFileName(nullptr, options), QString());
    listed.sort();
    // Two checks: the name Save writes is listed, and every listed name is one hasReportName
    // accepts.
    for (const QString &name : written)
        QVERIFY2(listed.contains(name), qPrintable(name));
    for (const QString &name : std::as_const(listed))
        QVERIFY2(orva::hasReportName(name), qPrintable(name));
}

void TestDialogs::messageBoxFitsItsTitle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::newRow("short text") << "Please Check The File." << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("question") << "Please Enter only Letters"
                              << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No);
}

// A window manager draws the title in a bold face with up to three buttons
// and an icon beside it: the box leaves room for all of that.
void TestDialogs::messageBoxFitsItsTitle() {
    QFETCH(QString, text);
    QFETCH(QMessageBox::StandardButtons, buttons);
    int width = 0;
    QString title;
    int titleBar = 0;
    ModalWatcher watcher([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        width = box->width();
        title = box->windowTitle();
        // The title bar's height is taken as the width of each title-bar button and of the icon,
        // four in all.
        titleBar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        box->reject();
    });
    orva::QtDialogs dialogs;
    dialogs.message(nullptr, QMessageBox::Critical, text, buttons);
    QCOMPARE(title, QStringLiteral("Orva Devore Zudadoror"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    // needed is the bold title's width plus four title-bar heights: a 180-pixel title with a
    // 20-pixel title bar needs 260 pixels.
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + 4 * titleBar;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

ORVA_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
