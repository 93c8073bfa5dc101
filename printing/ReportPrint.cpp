#include "printing/ReportPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

namespace orva {

void printReport(const QTextDocument &document, const QTextDocumentFragment *selection, QPrinter &printer) {
    std::unique_ptr<QTextDocument> copy;
    if (selection) {
        copy = std::make_unique<QTextDocument>();
        copy->setDefaultFont(document.defaultFont());
        QTextCursor(copy.get()).insertFragment(*selection);
    } else {
        copy.reset(document.clone());
        copy->setDefaultFont(document.defaultFont());
    }
    // Laid out on the printer itself and paginated to its page, the document
    // keeps its point sizes and prints without the page numbers an
    // unpaginated document would get.
    copy->documentLayout()->setPaintDevice(&printer);
    // The margin is in screen pixels; keep its size on paper.
    constexpr double kScreenDpi = 96.0;
    copy->setDocumentMargin(document.documentMargin() * printer.logicalDpiY() / kScreenDpi);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    copy->print(&printer);
}

} // namespace orva
