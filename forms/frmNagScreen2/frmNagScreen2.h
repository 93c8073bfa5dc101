#pragma once

#include "shell/TellAFriend.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class frmNagScreen2;
}

// The always-on-top exit window; leaving it ends the program. It also holds
// the refer-a-friend form.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(QWidget *parent = nullptr);
    ~frmNagScreen2() override;

    Ui::frmNagScreen2 *controls() const { return ui.get(); }

    // The four texts asking for support of the vendor's site, 0 to 3.
    static QString supportText(int n);

    // Space filters of the two e-mail boxes (code set to 0 when refused).
    void txtEmail_KeyPress(int &keyAscii);
    void txtFriendEmail_KeyPress(int &keyAscii);
    // Checks the captured fields for emptiness and opens the request.
    void SendTellAFriend();

public Q_SLOTS:
    void cmdClose_Click();
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void box_GotFocus(QWidget *box);
    void box_LostFocus(QWidget *box);
    QLatin1String hintOf(const QObject *box) const;
    QString boxText(QWidget *box) const;
    void setBoxText(QWidget *box, const QString &text);
    void emailKeyPress(QLineEdit *box, int &keyAscii);
    bool filterEmailKey(QLineEdit *box, QKeyEvent *key);
    void refuse(const QString &text);

    std::unique_ptr<Ui::frmNagScreen2> ui;
    modTellAFriend::TellAFriendFields m_fields;
};
