#pragma once

class QPrinter;
class QTextDocument;
class QTextDocumentFragment;

namespace orva {

// Prints `document` (or only `selection` when given) on `printer`, one page
// after another, without page numbers, at the document's own font sizes.
void printReport(const QTextDocument &document, const QTextDocumentFragment *selection, QPrinter &printer);

} // namespace orva
