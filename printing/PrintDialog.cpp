#include "printing/PrintDialog.h"

#include "platform/Dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

namespace orva {

namespace {

// The print system's own job options, as key and value pairs.
constexpr auto kPrintSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The report prints whole or as its selection, never by pages. Qt's dialog
// brings its page choices back wherever a print system can pick pages for it,
// so they are hidden each time the dialog shows.
class PageChoiceHider : public QObject {
public:
    using QObject::QObject;

    static void hideIn(QWidget *dialog) {
        for (const char *name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "pageSetLabel", "pageSetCombo"}) {
            if (auto *choice = dialog->findChild<QWidget *>(QLatin1String(name)))
                choice->hide();
        }
        // The "to" between the two page numbers has no name of its own.
        if (auto *range = dialog->findChild<QWidget *>(QStringLiteral("gbPrintRange"))) {
            const QList<QLabel *> labels = range->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            for (QLabel *label : labels)
                label->hide();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            hideIn(static_cast<QWidget *>(watched));
        return false;
    }
};

// Whatever pages the dialog let through, the whole document (or the chosen
// selection) is what prints.
void ignorePageChoice(QPrinter &printer) {
    if (printer.printRange() == QPrinter::PageRange || printer.printRange() == QPrinter::CurrentPage)
        printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return;
    const QStringList pairs = printer.printEngine()->property(kPrintSystemOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) != QLatin1String("page-ranges") && pairs.at(i) != QLatin1String("page-set"))
            kept << pairs.at(i) << pairs.at(i + 1);
    }
    if (kept.size() != pairs.size())
        printer.printEngine()->setProperty(kPrintSystemOptions, kept);
}

} // namespace

bool showPrintDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (request.selectionPreset) {
        options |= QAbstractPrintDialog::PrintSelection;
        printer.setPrintRange(QPrinter::Selection);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    dialog.setOptions(options);
    PageChoiceHider hider;
    dialog.installEventFilter(&hider);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ignorePageChoice(printer);
    // The user's choice in the dialog counts: Selection switched to All
    // prints the whole document.
    request.printSelectionOnly = printer.printRange() == QPrinter::Selection;
    return true;
}

} // namespace orva
