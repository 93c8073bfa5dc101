#include "files/SavedReport.h"

namespace savedreport {

void SaveCurrentReport(QWidget *) {}
void OpenWithDialog(frmMain *) {}
void OpenPath(frmMain *, const QString &) {}

} // namespace savedreport
