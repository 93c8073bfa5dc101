/*
 * Implements the scripted dialogs. Each call appends what it was asked to a public list, runs the
 * test's hook if one is set, then answers from the queued scripts, so no dialog ever waits for a
 * person.
 */
#include "tests/support/ScriptedSeam.h"

#include <QPrinter>

namespace testing {

// Deletes the modal dialogs that still exist; entries whose dialog was already deleted hold null,
// and deleting null does nothing.
ScriptedDialogs::~ScriptedDialogs() {
    for (const QPointer<QDialog> &dialog : std::as_const(modalWindows))
        delete dialog.data();
}

QMessageBox::StandardButton ScriptedDialogs::message(QWidget *, QMessageBox::Icon icon, const QString &text,
                                                     QMessageBox::StandardButtons buttons) {
    const Message shown{orva::applicationTitle(), text, icon, buttons};
    messages.append(shown);
    if (onMessage)
        onMessage(shown);
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // Unscripted: Yes when the buttons offer it, otherwise Ok.
    return buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
}

QString ScriptedDialogs::saveFileName(QWidget *, const orva::FileDialogOptions &options) {
    fileDialogs.append(options);
    if (whileFileDialog)
        whileFileDialog(options);
    // Save and open share one queue; an empty answer stands for cancel.
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget *, const orva::FileDialogOptions &options) {
    fileDialogs.append(options);
    if (whileFileDialog)
        whileFileDialog(options);
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

bool ScriptedDialogs::printDialog(QWidget *, QPrinter &printer, orva::PrintRequest &request) {
    printRequests.append(request);
    // With no printAnswer set, the dialog counts as cancelled.
    if (!printAnswer)
        return false;
    return printAnswer(printer, request);
}

void ScriptedDialogs::runModal(QDialog *dialog) {
    modalWindows.append(dialog);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    if (whileModal)
        whileModal(dialog);
    if (!keepModalOpen && dialog)
        dialog->close();
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

} // namespace testing
