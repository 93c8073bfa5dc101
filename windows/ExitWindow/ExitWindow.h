#pragma once

#include "engine/Referral.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;

namespace Ui {
class ExitWindow;
}

namespace orva {

class Clock;
class Desktop;
class Dialogs;

// The always-on-top exit window with the refer-a-friend form. Its Exit button
// and its close box ask for the program's end.
class ExitWindow : public QWidget {
    Q_OBJECT
public:
    ExitWindow(Dialogs &dialogs, Desktop &desktop, Clock &clock, QWidget *parent = nullptr);
    ~ExitWindow() override;

    Ui::ExitWindow *controls() const { return m_ui.get(); }

    // Puts the keyboard focus where the window opens with it: its Exit button.
    void focusFirstControl();

    // The four texts asking for support of the vendor's site, 0 to 3.
    static QString supportText(int n);

    // The e-mail boxes' keystroke rule: a space is refused with a message.
    std::optional<QChar> filterEmailCharacter(QLineEdit *box, QChar typed);

public Q_SLOTS:
    // Checks the five boxes and opens the refer-a-friend request.
    void submitReferral();

Q_SIGNALS:
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawSupportText();
    void visitHomePage();
    void sendReferral();
    void enterBox(QWidget *box, Qt::FocusReason reason);
    void leaveBox(QWidget *box, Qt::FocusReason reason);
    void clearPendingHint();
    void clearHint(QWidget *box);
    void restoreHint(QWidget *box);
    QLatin1String hintOf(const QObject *box) const;
    QString boxText(QWidget *box) const;
    void setBoxText(QWidget *box, const QString &text);
    bool filterEmailKey(QLineEdit *box, QKeyEvent *key);
    void refuse(const QString &text);

    Dialogs &m_dialogs;
    Desktop &m_desktop;
    Clock &m_clock;
    std::unique_ptr<Ui::ExitWindow> m_ui;
    ReferralFields m_fields;
    // The box whose hint goes once its focus has been announced.
    QPointer<QWidget> m_hintToClear;
    // The box that had the focus when the window lost it, or a menu took it.
    QPointer<QWidget> m_boxAway;
};

} // namespace orva
