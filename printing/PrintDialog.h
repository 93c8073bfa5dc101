#pragma once

class QPrinter;
class QWidget;

namespace orva {

struct PrintRequest;

// Qt's print dialog for `printer`: all of the report, or its selection when
// the request presets it, and never a choice of pages. False when cancelled;
// on accept the request says whether only the selection prints.
bool showPrintDialog(QWidget *parent, QPrinter &printer, PrintRequest &request);

} // namespace orva
