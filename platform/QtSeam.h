#pragma once

#include "platform/Seam.h"

#include <memory>
#include <random>

class QSettings;

namespace orva {

class RunningCopy;

// The real implementation: Qt's dialogs, the desktop's URL handler, QSettings
// on the XDG config path, the system clock and a lock file in the runtime folder.
class QtSeam final : public Seam {
public:
    QtSeam();
    ~QtSeam() override;

    MsgAnswer message(QWidget *parent, const QString &text, MsgIcon icon, MsgButtons buttons) override;
    QString saveFileName(QWidget *parent, const FileDialogOptions &options) override;
    QString openFileName(QWidget *parent, const FileDialogOptions &options) override;
    bool printDialog(QWidget *parent, QPrinter &printer, PrintRequest &request) override;
    void runModal(QDialog *dialog) override;
    void openUrl(const QUrl &url) override;
    QDate today() override;
    void seedRandom() override;
    float randomUnit() override;
    QString setting(const QString &section, const QString &key) override;
    void setSetting(const QString &section, const QString &key, const QString &value) override;
    void flushSettings() override;
    bool anotherCopyRunning() override;
    // Without a lock, the copy runs unguarded (RunningCopy says so on stderr).
    QString runningCopyProblem() override { return {}; }
    bool handOverToRunningCopy(const QString &path) override;
    void acceptHandOvers(std::function<void(const QString &)> open) override;
    void endProgram(int code) override;

    bool endRequested() const { return m_endRequested; }
    int exitCode() const { return m_exitCode; }

private:
    QSettings &settings();

    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<RunningCopy> m_runningCopy;
    std::mt19937 m_random;
    bool m_endRequested = false;
    int m_exitCode = 0;
};

} // namespace orva
