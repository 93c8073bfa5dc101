#pragma once

#include <QString>

class QPrinter;
class QTextCursor;
class QTextDocument;
class QWidget;

namespace orva {

class Dialogs;
struct PrintRequest;

// Printing needs Qt's print support, which costs start-up time and memory
// before anything is printed. It lives in a module of its own that is loaded
// the first time the print dialog is wanted.
struct PrintingFunctions {
    // Qt's print dialog for `printer`, offering the whole report or its
    // selection and never pages; false when cancelled.
    bool (*printDialog)(QWidget *parent, QPrinter &printer, PrintRequest &request);
    // Makes a printer, has `dialogs` show the print dialog and prints `document`,
    // or only the text `selection` selects when the user asks for that.
    // Empty when printed or cancelled, else the reason it failed.
    QString (*printDocument)(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                             const QTextCursor &selection);
};

// The name of the function the module exports; it returns the module's
// PrintingFunctions.
inline constexpr char kPrintingEntryPoint[] = "orva_printing_functions";

// The printing module's functions, loaded on the first call: from beside the
// executable or from the install's library folder. Null when it cannot be
// loaded; `problem` then says why.
const PrintingFunctions *printing(QString *problem = nullptr);

// Loads the module from `path` alone. Null when it cannot; `problem` says why.
const PrintingFunctions *loadPrintingModule(const QString &path, QString *problem = nullptr);

// Uses `functions` from now on instead of loading the module, for programs
// that link the printing code themselves.
void usePrinting(const PrintingFunctions *functions);

} // namespace orva
