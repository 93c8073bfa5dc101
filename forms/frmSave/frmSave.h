#pragma once

#include "forms/frmSave/ReportDocument.h"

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

    // What the document is built from: the current birth data, the entry
    // window's date lists and the report view's captions as they stand.
    static report::Inputs currentInputs();

public Q_SLOTS:
    void cmdSave_Click();
    void cmdPrint_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();

    std::unique_ptr<Ui::frmSave> ui;
};
