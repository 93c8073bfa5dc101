#pragma once

#include "platform/Printing.h"

namespace orva {

// The report's printing as its window's Print button uses it: the print
// dialog through the Dialogs seam, then the whole document or the selection, into a
// file only when it is complete.
class ReportPrinting : public PrintingInterface {
public:
    bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) override;
    QString printDocument(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                          const QTextCursor &selection) override;
};

// The printing code for programs that link it rather than load the plugin.
ReportPrinting &linkedPrinting();

} // namespace orva
