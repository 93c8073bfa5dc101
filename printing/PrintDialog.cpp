#include "printing/PrintDialog.h"

#include "platform/Dialogs.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

namespace orva {

bool showPrintDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    QPrintDialog dialog(&printer, parent);
    // No PrintPageRange: Qt then offers pages only where a print server can
    // pick them itself, which no public call can take away.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (request.selectionPreset) {
        options |= QAbstractPrintDialog::PrintSelection;
        printer.setPrintRange(QPrinter::Selection);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The report prints whole or as its selection, never by pages.
    if (printer.printRange() != QPrinter::Selection)
        printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    // The user's choice in the dialog counts: Selection switched to All
    // prints the whole document.
    request.printSelectionOnly = printer.printRange() == QPrinter::Selection;
    return true;
}

} // namespace orva
