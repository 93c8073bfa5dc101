#pragma once

#include <QString>

class QWidget;
class frmMain;

// The saved report file as the windows use it: dialogs, messages, and handing
// the decoded values to the entry window.
namespace savedreport {

// The report document's Save: asks for a file and writes the current birth data.
void SaveCurrentReport(QWidget *parent);
// The entry window's Open: asks for a file, then opens it as OpenPath does.
void OpenWithDialog(frmMain *entry);
// Checks the name, reads the file, fills the entry window and runs its proceed action.
void OpenPath(frmMain *entry, const QString &path);

} // namespace savedreport
