#pragma once

#include "engine/BirthData.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class EntryWindow;
}

namespace orva {

class Desktop;
class Dialogs;

// The entry window: a name and a date of birth in, a report request out.
class EntryWindow : public QMainWindow {
    Q_OBJECT
public:
    EntryWindow(Dialogs &dialogs, Desktop &desktop, QWidget *parent = nullptr);
    ~EntryWindow() override;

    Ui::EntryWindow *controls() const { return m_ui.get(); }

    // What the user has typed and picked.
    BirthEntry entry() const;
    // Shows a report read from a file. A value a list does not hold leaves
    // that list as it is.
    void showSavedEntry(const SavedEntry &saved);

    // Which of the two stacked offer labels is in front.
    enum class Offer { CoBrand, FullBrand };
    void bringToFront(Offer offer);

    // Puts the keyboard focus where the window opens with it: the name box.
    void focusFirstControl();

public Q_SLOTS:
    // Checks the entry; a refusal is shown here, a valid entry is requested.
    // Checks the entry and asks for its report; false when it was refused.
    bool proceed();

Q_SIGNALS:
    void reportRequested(const orva::BirthData &birth);
    void openRequested();
    void aboutRequested();
    // The close box or Exit was used: the session decides.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillLists();
    void inform(const QString &text);

    Dialogs &m_dialogs;
    Desktop &m_desktop;
    std::unique_ptr<Ui::EntryWindow> m_ui;
};

} // namespace orva
