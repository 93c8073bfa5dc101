#pragma once

#include "engine/Report.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class ReportView;
}

namespace orva {

class Desktop;

// The report view: one reading, shown inside the report frame.
class ReportView : public QMainWindow {
    Q_OBJECT
public:
    explicit ReportView(Desktop &desktop, QWidget *parent = nullptr);
    ~ReportView() override;

    Ui::ReportView *controls() const { return m_ui.get(); }

    // Shows the six texts of a reading, then its picture.
    void showReport(const Report &report);

Q_SIGNALS:
    void documentRequested();
    void backRequested();
    void exitRequested();
    void aboutRequested();
    // The close box was used: the session decides.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitValueLabels();

    Desktop &m_desktop;
    std::unique_ptr<Ui::ReportView> m_ui;
};

} // namespace orva
