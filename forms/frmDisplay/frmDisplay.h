#pragma once

#include "engine/SignReading.h"

#include <QMainWindow>
#include <QPixmap>

#include <memory>

namespace Ui {
class frmDisplay;
}

// The report view: one reading, shown inside the main frame.
class frmDisplay : public QMainWindow {
    Q_OBJECT
public:
    explicit frmDisplay(QWidget *parent = nullptr);
    ~frmDisplay() override;

    Ui::frmDisplay *controls() const { return ui.get(); }

    // Writes the six texts, then the picture, in that order.
    void writeReading(const engine::SignReading &reading, const QPixmap &picture);

    // Shows the report view inside the main frame, creating both if needed.
    static void showInFrame();

public Q_SLOTS:
    void cmdPrint_Click();
    void cmdBack_Click();
    void cmdExit_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Unload();
    void fitValueLabels();

    std::unique_ptr<Ui::frmDisplay> ui;
};
