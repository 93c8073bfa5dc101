#include "platform/QtSeam.h"

#include "platform/RunningCopy.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>

namespace orva {

QtSeam::QtSeam() = default;
QtSeam::~QtSeam() = default;

MsgAnswer QtSeam::message(QWidget *parent, const QString &text, MsgIcon icon, MsgButtons buttons) {
    QMessageBox box(
        icon == MsgIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, applicationTitle(),
        text, buttons == MsgButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent);
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return answer == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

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

static QString runFileDialog(QWidget *parent, const FileDialogOptions &options,
                             QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, options.title, QString(), qtFilter(options.filter));
    dialog.setAcceptMode(mode);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setFileMode(options.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtSeam::saveFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptSave);
}

QString QtSeam::openFileName(QWidget *parent, const FileDialogOptions &options) {
    return runFileDialog(parent, options, QFileDialog::AcceptOpen);
}

bool QtSeam::printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) {
    QPrintDialog dialog(&printer, parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile;
    if (request.selectionPreset) {
        options |= QAbstractPrintDialog::PrintSelection;
        printer.setPrintRange(QPrinter::Selection);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    dialog.setOptions(options);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.printSelectionOnly = printer.printRange() == QPrinter::Selection;
    return true;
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

void QtSeam::seedRandom() {
    m_random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float QtSeam::randomUnit() {
    // 24 random bits give every float step in [0, 1) and never 1 itself.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

QSettings &QtSeam::settings() {
    if (!m_settings)
        m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 QStringLiteral(ORVA_EXECUTABLE));
    return *m_settings;
}

QString QtSeam::setting(const QString &section, const QString &key) {
    return settings().value(section + QLatin1Char('/') + key).toString();
}

void QtSeam::setSetting(const QString &section, const QString &key, const QString &value) {
    settings().setValue(section + QLatin1Char('/') + key, value);
}

void QtSeam::flushSettings() {
    if (m_settings)
        m_settings->sync();
}

bool QtSeam::anotherCopyRunning() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/" ORVA_EXECUTABLE ".lock"));
    // A live holder is never taken over, however old its lock; a dead one's lock
    // is recognised by its process id and removed.
    m_lock->setStaleLockTime(0);
    return !m_lock->tryLock(0);
}

bool QtSeam::handOverToRunningCopy(const QString &path) {
    // Long enough for a copy that is busy starting up or drawing a report.
    constexpr int kTimeoutMs = 5000;
    return RunningCopyLink::handOver(RunningCopyLink::defaultSocketPath(), path, kTimeoutMs);
}

void QtSeam::acceptHandOvers(std::function<void(const QString &)> open) {
    m_link = std::make_unique<RunningCopyLink>(RunningCopyLink::defaultSocketPath());
    m_link->listen(std::move(open));
}

void QtSeam::endProgram(int code) {
    m_endRequested = true;
    m_exitCode = code;
    QCoreApplication::exit(code);
}

} // namespace orva
