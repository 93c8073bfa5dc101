#include "printing/ReportPrinting.h"

#include "platform/Dialogs.h"
#include "printing/PrintDialog.h"
#include "report/PrintToFile.h"
#include "report/ReportDocument.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace orva {

QString printReportDocument(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                            const QTextCursor &selection) {
    QPrinter printer(QPrinter::HighResolution);
    PrintRequest request;
    request.selectionPreset = selection.hasSelection();
    if (!dialogs.printDialog(parent, printer, request))
        return {};
    const QTextDocumentFragment fragment = selection.selection();
    const bool selectionOnly = request.printSelectionOnly && selection.hasSelection();
    return printToFile(printer, [&](QPrinter &target) {
        printReport(document, selectionOnly ? &fragment : nullptr, target);
    });
}

const PrintingFunctions &printingFunctions() {
    static const PrintingFunctions functions{&showPrintDialog, &printReportDocument};
    return functions;
}

} // namespace orva
