#include "platform/Dialogs.h"

#include "orva/Version.h"

#include "platform/Printing.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

namespace orva {

QString applicationTitle() {
    return QStringLiteral("Orva Devore Zudadoror");
}

QString windowCaption() {
    return applicationTitle() + QStringLiteral(" v" ORVA_VERSION_TEXT);
}

void fitTitle(QMessageBox &box) {
    // Window managers draw titles in a bold face and put up to three buttons
    // and an icon beside them; Qt's own allowance leaves the title cut.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int buttons = 4 * (metrics.height() + box.style()->pixelMetric(QStyle::PM_TitleBarHeight) / 2);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + buttons;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton QtDialogs::message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                               QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, applicationTitle(), text, buttons, parent);
    fitTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace {

// Read-only for this user, or marked read-only for everyone (which an
// administrator could still write to).
bool readOnly(const QFileInfo &info) {
    return !info.isWritable() || !info.permission(QFileDevice::WriteOwner);
}

// Why `path` may not be chosen, or empty when it may.
QString refusal(const QString &path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    QString reason;
    if (file.exists() && readOnly(file))
        reason = QStringLiteral("%1\nThis file is read-only.\nPlease choose another file.");
    else if (folder.exists() && readOnly(folder))
        reason = QStringLiteral("%1\nThis folder is write-protected.\nPlease choose another folder.");
    return reason.isEmpty() ? reason : reason.arg(QDir::toNativeSeparators(file.filePath()));
}

// Qt's file dialog, native where the desktop has one. Opening takes a typed
// name that ends in the default suffix without a dot as it is.
class ReportFileDialog : public QFileDialog {
public:
    ReportFileDialog(QWidget *parent, const FileDialogOptions &options, AcceptMode mode)
        : QFileDialog(parent, options.title, QString(), options.filter) {
        setAcceptMode(mode);
        setDefaultSuffix(options.defaultSuffix);
        setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
        // The pattern lists only the names Open takes, which end in the
        // extension exactly as written.
        setFilter(filter() | QDir::CaseSensitive);
    }

    void accept() override {
        const QString suffix = defaultSuffix();
        // What the user chose, before the suffix is added.
        setDefaultSuffix(QString());
        const QStringList typed = selectedFiles();
        const QString name = typed.isEmpty() ? QString() : QFileInfo(typed.constFirst()).fileName();
        const bool asTyped = acceptMode() == AcceptOpen && !suffix.isEmpty() &&
                             !name.contains(QLatin1Char('.')) && name.endsWith(suffix);
        if (!asTyped)
            setDefaultSuffix(suffix);
        QStringList files = selectedFiles();
        // Whatever Save writes opens again: a name that doesn't end in the
        // extension as Open checks it ("x.FLO", "x.txt") gets it added, before
        // the dialog asks whether to replace a file of that name.
        if (acceptMode() == AcceptSave && !suffix.isEmpty() && !files.isEmpty() &&
            !files.constFirst().endsWith(suffix, Qt::CaseSensitive)) {
            selectFile(files.constFirst() + QLatin1Char('.') + suffix);
            files = selectedFiles();
        }
        m_chosen = files.isEmpty() ? QString() : files.constFirst();
        QFileDialog::accept();
        setDefaultSuffix(suffix);
    }

    // The file the dialog was last accepted with.
    QString chosen() const { return m_chosen; }

private:
    QString m_chosen;
};

QString runFileDialog(QWidget *parent, const FileDialogOptions &options, QFileDialog::AcceptMode mode) {
    ReportFileDialog dialog(parent, options, mode);
    // A refused choice is told and the dialog asked again, from where it was.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QString chosen = dialog.chosen();
        const QString reason = options.refuseReadOnly && !chosen.isEmpty() ? refusal(chosen) : QString();
        if (reason.isEmpty())
            return chosen;
        QMessageBox box(QMessageBox::Warning, dialog.windowTitle(), reason, QMessageBox::Ok, parent);
        fitTitle(box);
        box.exec();
        dialog.selectFile(chosen);
    }
}

} // namespace

QString QtDialogs::saveFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}

QString QtDialogs::openFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

bool QtDialogs::printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    // Only printing code calls this, so the module is loaded already.
    PrintingInterface *module = printing();
    return module && module->printDialog(parent, printer, request);
}

void QtDialogs::runModal(QDialog *dialog) {
    dialog->exec();
}

} // namespace orva
