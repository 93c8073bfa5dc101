#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class frmNagScreen2;
}

// The always-on-top exit window; leaving it ends the program.
class frmNagScreen2 : public QWidget {
    Q_OBJECT
public:
    explicit frmNagScreen2(QWidget *parent = nullptr);
    ~frmNagScreen2() override;

    Ui::frmNagScreen2 *controls() const { return ui.get(); }

public Q_SLOTS:
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();

    std::unique_ptr<Ui::frmNagScreen2> ui;
};
