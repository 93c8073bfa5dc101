#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace orva {

struct FileDialogOptions {
    QString title;
    QString filter; // Qt's "Description (*.ext)"
    // Appended when the user types a name without one. Opening takes a typed
    // name that already ends in it without a dot ("reportflo") as it is.
    QString defaultSuffix;
    bool confirmOverwrite = false;
    bool fileMustExist = false;
    bool refuseReadOnly = false; // read-only files and write-protected folders
};

struct PrintRequest {
    bool selectionPreset = false;    // open with "Selection" chosen
    bool printSelectionOnly = false; // the user's choice, filled in on accept
};

// The modal windows: message boxes, the file and print dialogs, and the
// program's own modal windows. Tests hand the windows a scripted one.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal message box titled with the application title; the button pressed.
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok) = 0;
    // Empty result means the user cancelled.
    virtual QString saveFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    virtual QString openFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    // Shows the print dialog for `printer`; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) = 0;
    // Shows one of the program's own windows modally and returns when it is closed.
    virtual void runModal(QDialog *dialog) = 0;
};

// Qt's message boxes and dialogs.
class QtDialogs final : public Dialogs {
public:
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) override;
    void runModal(QDialog *dialog) override;
};

// The application title shown on every message box.
QString applicationTitle();
// The caption of every window.
QString windowCaption();
// Widens `box` so that a window manager's title bar shows its whole title.
void fitTitle(QMessageBox &box);

} // namespace orva
