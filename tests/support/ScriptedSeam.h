#pragma once

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QQueue>
#include <QUrl>

#include <functional>

// Scripted seams that never block: each records every outside interaction and
// answers from scripts the test has queued.
namespace testing {

// Unscripted questions get the first button.
class ScriptedDialogs final : public orva::Dialogs {
public:
    struct Message {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ~ScriptedDialogs() override;

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok) override;
    QString saveFileName(QWidget *parent, const orva::FileDialogOptions &options) override;
    QString openFileName(QWidget *parent, const orva::FileDialogOptions &options) override;
    bool printDialog(QWidget *parent, QPrinter &printer, orva::PrintRequest &request) override;
    void runModal(QDialog *dialog) override;

    // What happened.
    QList<Message> messages;
    QList<orva::FileDialogOptions> fileDialogs;
    QList<orva::PrintRequest> printRequests; // as the dialog was opened
    QList<QPointer<QDialog>> modalWindows;   // shown modally, still open unless closed

    // What to answer.
    QQueue<QMessageBox::StandardButton> messageAnswers;
    QQueue<QString> fileAnswers; // empty string = cancel
    // Called while a file dialog is "open", before it answers.
    std::function<void(const orva::FileDialogOptions &)> whileFileDialog;
    // Print dialog: return false to cancel; may set up the printer (e.g. a PDF file).
    std::function<bool(QPrinter &, orva::PrintRequest &)> printAnswer;
    // Called while a modal window is "open"; the window is closed afterwards
    // unless keepModalOpen is set.
    std::function<void(QDialog *)> whileModal;
    bool keepModalOpen = false;
    // Called when a message box is "shown", before it returns.
    std::function<void(const Message &)> onMessage;

    QStringList messageTexts() const;
};

class ScriptedDesktop final : public orva::Desktop {
public:
    void openUrl(const QUrl &url) override { openedUrls.append(url); }
    QList<QUrl> openedUrls;
};

class ScriptedClock final : public orva::Clock {
public:
    QDate today() override { return todayDate; }
    void seedRandom() override { ++seedCount; }
    float randomUnit() override { return randomValues.isEmpty() ? 0.5f : randomValues.dequeue(); }

    QDate todayDate = QDate(2026, 12, 12);
    QQueue<float> randomValues; // defaults to 0.5 when empty
    int seedCount = 0;
};

class ScriptedSettings final : public orva::Settings {
public:
    QString read(const QString &section, const QString &key) override {
        return store.value(section + QLatin1Char('/') + key);
    }
    bool write(const QString &section, const QString &key, const QString &value) override {
        if (refuseWrites)
            return false;
        store.insert(section + QLatin1Char('/') + key, value);
        return true;
    }
    void flush() override { ++flushCount; }

    QMap<QString, QString> store;
    bool refuseWrites = false; // as when another process holds the settings' lock
    int flushCount = 0;
};

} // namespace testing
