#pragma once

#include "engine/Report.h"

#include <QDialog>
#include <QTextCursor>

#include <memory>

namespace Ui {
class ReportDocumentWindow;
}

namespace orva {

class Desktop;
class Dialogs;

// The report laid out as rich text, to save or print.
class ReportDocumentWindow : public QDialog {
    Q_OBJECT
public:
    ReportDocumentWindow(Dialogs &dialogs, Desktop &desktop, const Report &report, QWidget *parent = nullptr);
    ~ReportDocumentWindow() override;

    Ui::ReportDocumentWindow *controls() const { return m_ui.get(); }

public Q_SLOTS:
    // Prints the document, or only its selection when the user asks for that.
    void print();

Q_SIGNALS:
    // Save was pressed: the report this window shows is to be saved.
    void saveRequested(const orva::Report &report);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openLink(const QUrl &link);
    QTextCursor userSelection() const;

    Dialogs &m_dialogs;
    Desktop &m_desktop;
    const Report m_report;
    std::unique_ptr<Ui::ReportDocumentWindow> m_ui;
    // The last selection the user made. Tab onto a link selects the link
    // without a word; that selection is not the user's.
    QTextCursor m_selected;
};

} // namespace orva
