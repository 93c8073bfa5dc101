#pragma once

#include <QString>
#include <QtPlugin>

class QPrinter;
class QTextCursor;
class QTextDocument;
class QWidget;

namespace orva {

class Dialogs;
struct PrintRequest;

// Printing needs Qt's print support, which costs start-up time and memory
// before anything is printed. It is a Qt plugin of its own, loaded the first
// time something is printed.
class PrintingInterface {
public:
    virtual ~PrintingInterface() = default;

    // Qt's print dialog for `printer`, offering the whole report or its
    // selection and never pages; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) = 0;
    // Makes a printer, has `dialogs` show the print dialog and prints `document`,
    // or only the text `selection` selects when the user asks for that. Empty
    // when printed or cancelled, else the reason it failed.
    virtual QString printDocument(Dialogs &dialogs, QWidget *parent, const QTextDocument &document,
                                  const QTextCursor &selection) = 0;
};

// The plugin, loaded on the first call: from beside the executable or from
// the install's library folder. Null when it cannot be loaded; `problem` then
// says why.
PrintingInterface *printing(QString *problem = nullptr);

// Loads the plugin from `path` alone. Null when it cannot; `problem` says why.
PrintingInterface *loadPrintingModule(const QString &path, QString *problem = nullptr);

// Uses `printing` from now on instead of loading the plugin, for programs
// that link the printing code themselves.
void usePrinting(PrintingInterface *printing);

} // namespace orva

#define OrvaPrintingInterface_iid "example.lunevale.Zudadoror.PrintingInterface/1"
Q_DECLARE_INTERFACE(orva::PrintingInterface, OrvaPrintingInterface_iid)
