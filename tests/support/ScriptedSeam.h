#pragma once

#include "platform/Seam.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QUrl>

#include <functional>

namespace testing {

// A seam that never blocks: it records every outside interaction and answers
// from scripts the test has queued. Unscripted questions get the first button.
class ScriptedSeam final : public orva::Seam {
public:
    struct Message {
        QString title;
        QString text;
        orva::MsgIcon icon;
        orva::MsgButtons buttons;
    };

    ScriptedSeam();
    ~ScriptedSeam() override;

    orva::MsgAnswer message(QWidget *parent, const QString &text, orva::MsgIcon icon,
                            orva::MsgButtons buttons) override;
    QString saveFileName(QWidget *parent, const orva::FileDialogOptions &options) override;
    QString openFileName(QWidget *parent, const orva::FileDialogOptions &options) override;
    bool printDialog(QWidget *parent, QPrinter &printer, orva::PrintRequest &request) override;
    void runModal(QDialog *dialog) override;
    void openUrl(const QUrl &url) override;
    QDate today() override { return todayDate; }
    void seedRandom() override { ++seedCount; }
    float randomUnit() override;
    QString setting(const QString &section, const QString &key) override;
    void setSetting(const QString &section, const QString &key, const QString &value) override;
    void flushSettings() override { ++flushCount; }
    bool anotherCopyRunning() override { return otherCopyRunning; }
    QString runningCopyProblem() override { return lockProblem; }
    bool handOverToRunningCopy(const QString &path) override;
    void acceptHandOvers(std::function<void(const QString &)> open) override {
        handOverReceiver = std::move(open);
    }
    void endProgram(int code) override;

    // What happened.
    QList<Message> messages;
    QList<QUrl> openedUrls;
    QList<orva::FileDialogOptions> fileDialogs;
    QList<orva::PrintRequest> printRequests; // as the dialog was opened
    QList<QPointer<QDialog>> modalWindows;   // shown modally, still open unless closed
    int seedCount = 0;
    int flushCount = 0;
    int endCount = 0;
    int endCode = -1;

    // What to answer.
    QQueue<orva::MsgAnswer> messageAnswers;
    QQueue<QString> fileAnswers; // empty string = cancel
    // Print dialog: return false to cancel; may set up the printer (e.g. a PDF file).
    std::function<bool(QPrinter &, orva::PrintRequest &)> printAnswer;
    // Called while a modal window is "open"; the window is closed afterwards
    // unless keepModalOpen is set.
    std::function<void(QDialog *)> whileModal;
    bool keepModalOpen = false;
    // Called when a message box is "shown", before it returns.
    std::function<void(const Message &)> onMessage;
    QDate todayDate = QDate(2026, 12, 12);
    QQueue<float> randomValues; // defaults to 0.5 when empty
    QMap<QString, QString> settingsStore;
    bool otherCopyRunning = false;
    QString lockProblem; // why no lock could be made; empty: it was
    bool runningCopyTakesFiles = true; // what handOverToRunningCopy answers
    QStringList handedOver;            // paths handed to the running copy
    // Set while the program accepts files from later copies; call it to hand one over.
    std::function<void(const QString &)> handOverReceiver;

    QStringList messageTexts() const;
};

} // namespace testing
