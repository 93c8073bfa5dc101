#pragma once

#include "engine/Report.h"

#include <QDialog>
#include <QTextCursor>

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
    QTextCursor userSelection() const;

    Seam &m_seam;
    std::unique_ptr<Ui::ReportDocumentWindow> m_ui;
    // The last selection the user made. Tab onto a link selects the link
    // without a word; that selection is not the user's.
    QTextCursor m_selected;
};

} // namespace orva
