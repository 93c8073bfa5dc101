/*
 * Connects the report file to the windows: Save asks the shell seam for a path and writes the
 * current birth data as encoded lines, while Open asks for or takes a path, reads the file, puts
 * its values into the entry window and then runs its proceed action. Failures are shown as
 * critical messages.
 */
#include "files/SavedReport.h"

#include "engine/BirthData.h"
#include "files/AtomicWrite.h"
#include "files/ReportFile.h"
#include "forms/frmMain/frmMain.h"
#include "shell/Seam.h"
#include "ui_frmMain.h"

#include <QComboBox>

namespace savedreport {

namespace {

shell::FileDialogOptions saveDialog() {
    shell::FileDialogOptions options;
    options.title = QStringLiteral("Orva Free Devore Zudadoror");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror | *.flo");
    options.defaultSuffix = QStringLiteral("flo");
    // Asks before replacing an existing file of the chosen name.
    options.confirmOverwrite = true;
    return options;
}

shell::FileDialogOptions openDialog() {
    shell::FileDialogOptions options;
    options.title = QStringLiteral("Select the source file");
    options.filter = QStringLiteral("Orva Free Devore Zudadoror (*.flo)|*.flo");
    options.defaultSuffix = QStringLiteral("flo");
    options.fileMustExist = true;
    return options;
}

void refuse(QWidget *parent, const QString &text) {
    shell::seam().message(parent, text, shell::MsgIcon::Critical, shell::MsgButtons::Ok);
}

// A value the list does not hold leaves the list as it is.
void selectEntry(QComboBox *list, const QString &value) {
    const int index = list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

} // namespace

void SaveCurrentReport(QWidget *parent) {
    const QString path = shell::seam().saveFileName(parent, saveDialog());
    if (path.isEmpty())
        return;

    const engine::BirthData &birth = engine::CurrentBirthData();
    const QByteArray bytes = reportfile::encodeLines({birth.PersonName, QString::number(birth.BirthDay),
                                                      birth.BirthMonth, QString::number(birth.BirthYear)});
    const QString failure = atomicwrite::writeFile(path, bytes);
    if (!failure.isEmpty())
        refuse(parent, QStringLiteral("The report could not be saved.\n") + failure);
}

void OpenWithDialog(frmMain *entry) {
    const QString path = shell::seam().openFileName(entry, openDialog());
    if (path.isEmpty())
        return;
    OpenPath(entry, path);
}

void OpenPath(frmMain *entry, const QString &path) {
    if (!entry)
        return;
    // The name is tested before reading, so "a.FLO" is refused without opening anything.
    if (!path.endsWith(QStringLiteral("flo"), Qt::CaseSensitive)) {
        refuse(entry, QStringLiteral("Please Check The File."));
        return;
    }

    // Lines the file does not have, or that cannot be read, count as empty.
    QStringList lines = reportfile::readFile(path);
    // Padding to kLineCount gives every list read below a value even when readFile returns fewer
    // lines.
    while (lines.size() < reportfile::kLineCount)
        lines.append(QString());

    Ui::frmMain *controls = entry->controls();
    controls->txtName->setText(lines.at(0));
    // A value the list lacks, or one differing only in case, leaves that list's earlier selection,
    // which the proceed action then uses.
    selectEntry(controls->cboDate, lines.at(1));
    selectEntry(controls->cboMonth, lines.at(2));
    selectEntry(controls->cboYear, lines.at(3));
    // Runs last, after all four controls are set, so it works on the file's values.
    entry->cmdProceed_Click();
}

} // namespace savedreport
