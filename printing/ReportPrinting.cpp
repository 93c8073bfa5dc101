/*
 * Runs the report window's Print action: the dialog seam fills a PrintRequest, then printToFile
 * hands a printer to printReport with either the selected fragment or the whole document. A
 * cancelled dialog gives an empty string; otherwise printToFile's result comes back.
 * linkedPrinting returns one function-local instance, created on its first call.
 */
#include "printing/ReportPrinting.h"

#include "platform/Dialogs.h"
#include "printing/PrintDialog.h"
#include "printing/PrintToFile.h"
#include "printing/ReportPrint.h"

#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace orva {

bool ReportPrinting::printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    return showPrintDialog(parent, printer, request);
}

QString ReportPrinting::printDocument(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                                      const QTextCursor &selection) {
    QPrinter printer(QPrinter::HighResolution);
    // What a PDF gives as its title and maker.
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    printer.setCreator(windowCaption());
    PrintRequest request;
    request.selectionPreset = selection.hasSelection();
    if (!dialogs.printDialog(parent, printer, request))
        return {};
    const QTextDocumentFragment fragment = selection.selection();
    // Both must hold: the user kept the Selection choice and the cursor really has a selection.
    const bool selectionOnly = request.printSelectionOnly && selection.hasSelection();
    return printToFile(printer, [&](QPrinter &target) {
        printReport(document, selectionOnly ? &fragment : nullptr, target);
    });
}

ReportPrinting &linkedPrinting() {
    static ReportPrinting printing;
    return printing;
}

} // namespace orva
