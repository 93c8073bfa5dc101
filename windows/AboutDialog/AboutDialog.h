/*
 * Declares the about box, which keeps the Desktop it opens web pages through and owns its
 * generated controls.
 */
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace orva {

class Desktop;

// The about box.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Desktop &desktop, QWidget *parent = nullptr);
    // Defined where Ui::AboutDialog is complete, as deleting it through the unique_ptr needs.
    ~AboutDialog() override;

    Ui::AboutDialog *controls() const { return m_ui.get(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Desktop &m_desktop;
    std::unique_ptr<Ui::AboutDialog> m_ui;
};

} // namespace orva
