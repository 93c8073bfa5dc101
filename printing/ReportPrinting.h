#pragma once

#include "platform/Printing.h"

namespace orva {

// Prints the report document as its window's Print button does: the print
// dialog through `dialogs`, then the whole document or the selection, into a
// file only when it is complete. Empty when printed or cancelled, else why
// it failed.
QString printReportDocument(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                            const QTextCursor &selection);

// The printing module's functions, for programs that link the printing code.
const PrintingFunctions &printingFunctions();

} // namespace orva
