/*
 * Implements the Seam with Qt: message boxes, a non-native file dialog that can refuse read-only
 * targets, printing through the printing plugin, and INI settings opened on first use. It also
 * provides a Mersenne Twister for random numbers and the single-copy guard through RunningCopy.
 * anotherCopyRunning() must come first, since it creates the RunningCopy that
 * handOverToRunningCopy() and acceptHandOvers() use; before it, the first returns false and the
 * second does nothing. endProgram() records that an end was asked and with which code, readable
 * through endRequested() and exitCode().
 */
#include "platform/QtSeam.h"

#include "platform/Printing.h"
#include "platform/RunningCopy.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

#include <chrono>

namespace orva {

QtSeam::QtSeam() = default;
QtSeam::~QtSeam() = default;

// With Ok buttons the answer is always Ok. With Yes/No, anything but Yes, including closing the
// box, counts as No.
MsgAnswer QtSeam::message(QWidget *parent, const QString &text, MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(
        icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, applicationTitle(),
        text, buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

// "Reports|*.rpt" becomes "Reports (*.rpt)". A filter without a bar is kept as it is, and a
// description that already holds a parenthesis is used alone, without the pattern.
static QString qtFilter(const QString &filter) {
    // "Description|*.ext" becomes Qt's "Description (*.ext)".
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    if (description.contains(QLatin1Char('(')))
        return description;
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

namespace {

// Qt's own file dialog, so that what it refuses is decided here on every
// desktop, before it closes.
class ReportFileDialog : public QFileDialog {
public:
    ReportFileDialog(QWidget *parent, const FileDialogOptions &options, AcceptMode mode)
        : QFileDialog(parent, options.title, QString(), qtFilter(options.filter))
        , m_refuseReadOnly(options.refuseReadOnly) {
        // The Qt-drawn dialog is what lets accept() below run, and what provides the fileNameEdit
        // child it looks up.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(mode);
        setDefaultSuffix(options.defaultSuffix);
        setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    }

    // When opening, a typed name with no dot that already ends in the suffix is taken as typed.
    // With suffix "rpt", "myrpt" would otherwise become "myrpt.rpt". The suffix is restored
    // afterwards in every case, because a refused accept leaves the dialog open.
    void accept() override {
        const QString suffix = defaultSuffix();
        const QLineEdit *nameBox = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = nameBox ? QFileInfo(nameBox->text().trimmed()).fileName() : QString();
        const bool asTyped = acceptMode() == AcceptOpen && !suffix.isEmpty() &&
                             !typed.contains(QLatin1Char('.')) && typed.endsWith(suffix);
        if (asTyped)
            setDefaultSuffix(QString());
        if (!refused()) {
            const QStringList files = selectedFiles();
            // Read before QFileDialog::accept(), while the suffix is still adjusted as above.
            m_chosen = files.isEmpty() ? QString() : files.constFirst();
            QFileDialog::accept();
        }
        setDefaultSuffix(suffix);
    }

    // The file the dialog was accepted with.
    QString chosen() const { return m_chosen; }

private:
    // Tells the user and keeps the dialog open when the chosen file is
    // read-only or its folder write-protected.
    bool refused() {
        if (!m_refuseReadOnly)
            return false;
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty())
            return false;
        const QFileInfo file(chosen.constFirst());
        if (file.isDir())
            return false; // the dialog goes into it
        const QFileInfo folder(file.absolutePath());
        QString reason;
        // The folder is checked only when the file is missing or writable, so a read-only file
        // always gets the file message.
        if (file.exists() && readOnly(file))
            reason = QStringLiteral("%1\nThis file is read-only.\nPlease choose another file.");
        else if (folder.exists() && readOnly(folder))
            reason = QStringLiteral("%1\nThis folder is write-protected.\nPlease choose another folder.");
        if (reason.isEmpty())
            return false;
        QMessageBox::warning(this, windowTitle(), reason.arg(QDir::toNativeSeparators(file.filePath())));
        return true;
    }

    // Read-only for this user, or marked read-only for everyone (which an
    // administrator could still write to).
    static bool readOnly(const QFileInfo &info) {
        // Either test is enough to refuse.
        return !info.isWritable() || !info.permission(QFileDevice::WriteOwner);
    }

    bool m_refuseReadOnly;
    QString m_chosen;
};

} // namespace

// An empty string means the dialog was cancelled.
static QString runFileDialog(QWidget *parent, const FileDialogOptions &options,
                             QFileDialog::AcceptMode mode) {
    ReportFileDialog dialog(parent, options, mode);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosen();
}

QString QtSeam::saveFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}

QString QtSeam::openFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

bool QtSeam::printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    // Only printing code calls this, so the module is loaded already.
    PrintingInterface *module = printing();
    return module && module->printDialog(parent, printer, request);
}

void QtSeam::runModal(QDialog *dialog) {
    dialog->exec();
}

void QtSeam::openUrl(const QUrl &url) {
    QDesktopServices::openUrl(url);
}

QDate QtSeam::today() {
    return QDate::currentDate();
}

// The clock's tick count is cut down to the engine's 32-bit seed type.
void QtSeam::seedRandom() {
    m_random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float QtSeam::randomUnit() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

QSettings &QtSeam::settings() {
    // Created on first use, in the user's scope, named after the executable.
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral(ORVA_EXECUTABLE));
    return *m_settings;
}

QString QtSeam::setting(const QString &section, const QString &key) {
    // "section/key" puts the key in a QSettings group; a missing key reads as an empty string.
    return settings().value(section + QLatin1Char('/') + key).toString();
}

void QtSeam::setSetting(const QString &section, const QString &key, const QString &value) {
    settings().setValue(section + QLatin1Char('/') + key, value);
}

void QtSeam::flushSettings() {
    // Before any setting was used there is nothing to write.
    if (m_settings)
        m_settings->sync();
}

bool QtSeam::anotherCopyRunning() {
    // Each call makes a new RunningCopy, replacing the one before.
    m_runningCopy = std::make_unique<RunningCopy>();
    return m_runningCopy->anotherRuns();
}

bool QtSeam::handOverToRunningCopy(const QString &path) {
    return m_runningCopy && m_runningCopy->handOver(path);
}

void QtSeam::acceptHandOvers(std::function<void(const QString &)> open) {
    if (m_runningCopy)
        m_runningCopy->acceptHandOvers(std::move(open));
}

void QtSeam::endProgram(int code) {
    // QCoreApplication::exit() only ends an event loop that is running; the recorded flag and code
    // stay readable either way.
    m_endRequested = true;
    m_exitCode = code;
    QCoreApplication::exit(code);
}

} // namespace orva
