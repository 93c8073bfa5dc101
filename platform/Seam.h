#pragma once

#include <QDate>
#include <QString>
#include <QUrl>

#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace orva {

// Everything that leaves the program's own logic goes through here: modal
// windows, the desktop, the settings store, the clock and the random draw.
// The program hands QtSeam to its controller and windows; tests hand them a
// scripted one.

enum class MsgIcon { Information, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct FileDialogOptions {
    QString title;
    QString filter; // "description|pattern"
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

class Seam {
public:
    virtual ~Seam() = default;

    // Modal message box titled with the application title.
    virtual MsgAnswer message(QWidget *parent, const QString &text, MsgIcon icon, MsgButtons buttons) = 0;
    // Empty result means the user cancelled.
    virtual QString saveFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    virtual QString openFileName(QWidget *parent, const FileDialogOptions &options) = 0;
    // Shows the print dialog for `printer`; false when cancelled.
    virtual bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) = 0;
    // Shows one of the program's own windows modally and returns when it is closed.
    virtual void runModal(QDialog *dialog) = 0;

    virtual void openUrl(const QUrl &url) = 0;

    virtual QDate today() = 0;
    virtual void seedRandom() = 0;
    virtual float randomUnit() = 0; // 0 <= r < 1

    virtual QString setting(const QString &section, const QString &key) = 0;
    virtual void setSetting(const QString &section, const QString &key, const QString &value) = 0;
    virtual void flushSettings() = 0;

    // True when another copy of the program already runs for this user.
    virtual bool anotherCopyRunning() = 0;
    // After anotherCopyRunning() said no: why this copy could not claim to be
    // the running one (no folder could hold its lock), or empty when it did.
    virtual QString runningCopyProblem() = 0;
    // Hands a report file to the copy that runs already; true once it has taken it.
    virtual bool handOverToRunningCopy(const QString &path) = 0;
    // While this copy runs, `open` receives every report file a later copy hands over.
    virtual void acceptHandOvers(std::function<void(const QString &)> open) = 0;
    // Ends the program with `code` once control returns to the event loop.
    virtual void endProgram(int code) = 0;
};

// The application title shown on every message box.
QString applicationTitle();
// The caption of every window.
QString windowCaption();

} // namespace orva
