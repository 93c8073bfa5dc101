#include "tests/support/ScriptedSeam.h"

#include <QPrinter>

namespace testing {

ScriptedSeam::ScriptedSeam() = default;

ScriptedSeam::~ScriptedSeam() {
    for (const QPointer<QDialog> &dialog : std::as_const(modalWindows))
        delete dialog.data();
}

orva::MsgAnswer ScriptedSeam::message(QWidget *, const QString &text, orva::MsgIcon icon,
                                      orva::MsgButtons buttons) {
    const Message shown{orva::applicationTitle(), text, icon, buttons};
    messages.append(shown);
    if (onMessage)
        onMessage(shown);
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    return buttons == orva::MsgButtons::YesNo ? orva::MsgAnswer::Yes : orva::MsgAnswer::Ok;
}

QString ScriptedSeam::saveFileName(QWidget *, const orva::FileDialogOptions &options) {
    fileDialogs.append(options);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedSeam::openFileName(QWidget *, const orva::FileDialogOptions &options) {
    fileDialogs.append(options);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

bool ScriptedSeam::printDialog(QWidget *, QPrinter &printer, orva::PrintRequest &request) {
    printRequests.append(request);
    if (!printAnswer)
        return false;
    return printAnswer(printer, request);
}

void ScriptedSeam::runModal(QDialog *dialog) {
    modalWindows.append(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    if (whileModal)
        whileModal(dialog);
    if (!keepModalOpen && dialog)
        dialog->close();
}

void ScriptedSeam::openUrl(const QUrl &url) {
    openedUrls.append(url);
}

float ScriptedSeam::randomUnit() {
    return randomValues.isEmpty() ? 0.5f : randomValues.dequeue();
}

QString ScriptedSeam::setting(const QString &section, const QString &key) {
    return settingsStore.value(section + QLatin1Char('/') + key);
}

void ScriptedSeam::setSetting(const QString &section, const QString &key, const QString &value) {
    settingsStore.insert(section + QLatin1Char('/') + key, value);
}

bool ScriptedSeam::handOverToRunningCopy(const QString &path) {
    handedOver.append(path);
    return runningCopyTakesFiles;
}

void ScriptedSeam::endProgram(int code) {
    ++endCount;
    endCode = code;
}

QStringList ScriptedSeam::messageTexts() const {
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

} // namespace testing
