#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class AboutDialog;
}

namespace orva {

class Seam;

// The about box.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(Seam &seam, QWidget *parent = nullptr);
    ~AboutDialog() override;

    Ui::AboutDialog *controls() const { return m_ui.get(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Seam &m_seam;
    std::unique_ptr<Ui::AboutDialog> m_ui;
};

} // namespace orva
