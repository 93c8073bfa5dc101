#pragma once

#include "engine/Report.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ReportDocumentWindow;
}

namespace orva {

class Seam;

// The report laid out as rich text, to save or print.
class ReportDocumentWindow : public QDialog {
    Q_OBJECT
public:
    ReportDocumentWindow(Seam &seam, const Report &report, QWidget *parent = nullptr);
    ~ReportDocumentWindow() override;

    Ui::ReportDocumentWindow *controls() const { return m_ui.get(); }

public Q_SLOTS:
    // Prints the document, or only its selection when the user asks for that.
    void print();

Q_SIGNALS:
    void saveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openLink(const QUrl &link);

    Seam &m_seam;
    std::unique_ptr<Ui::ReportDocumentWindow> m_ui;
};

} // namespace orva
