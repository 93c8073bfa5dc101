#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmSave;
}

// The report document: the reading laid out as rich text, to save or print.
class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget *parent = nullptr);
    ~frmSave() override;

    Ui::frmSave *controls() const { return ui.get(); }

    // Creates the window, shows it modally and returns when it is closed.
    static void showModal();

public Q_SLOTS:
    void cmdSave_Click();
    void cmdPrint_Click();

private:
    void Form_Load();

    std::unique_ptr<Ui::frmSave> ui;
};
