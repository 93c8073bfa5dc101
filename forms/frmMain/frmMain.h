#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class frmMain;
}

// The entry window: a name and a date of birth in, a report out.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    Ui::frmMain *controls() const { return ui.get(); }

    // Key filter of the name box: letters become capitals, space, Enter and
    // Backspace pass, anything else is refused with a message (code set to 0).
    void txtName_KeyPress(int &keyAscii);
    bool ValidateInput();
    void GenerateReport();

public Q_SLOTS:
    void cmdProceed_Click();
    void cmdOpen_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();

    std::unique_ptr<Ui::frmMain> ui;
};

// Brings one of the entry window's two stacked offer labels to the front.
void CoBrand_Randomize();
