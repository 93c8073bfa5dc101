#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <optional>

namespace orva {

// The name box. Whatever the user brings into it, by typing, an input
// method, pasting (keys, context menu, middle click) or dropping, passes one
// rule: letters are taken as capitals, spaces as they are; anything else is
// refused and leaves the box as it was. Text set by the program is taken as
// it is.
class NameEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NameEdit(QWidget *parent = nullptr);

    // The rule for one typed character: its capital for a letter; space,
    // Enter and Backspace unchanged; nothing for anything else.
    static std::optional<QChar> keptCharacter(QChar typed);
    // The rule for text brought in whole: the text with its letters as
    // capitals, or nothing when any character in it is refused. Line breaks,
    // tabs and other control characters are refused too.
    static std::optional<QString> keptText(const QString &text);

Q_SIGNALS:
    // Something the user typed, pasted or dropped was refused. Emitted once
    // per refused key, paste or drop; for a key, before the key is dropped.
    void refused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::optional<QChar> typedCharacter(QChar typed);
    void pasteFrom(QClipboard::Mode mode);
};

} // namespace orva
