#pragma once

#include "app/Session.h"
#include "app/Startup.h"
#include "tests/support/ScriptedSeam.h"
#include "ui_EntryWindow.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportView/ReportView.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QTest>

#include <memory>

namespace testing {

// One run of the program against scripted seams. Destroying it destroys
// every window it made, so each test starts from nothing.
struct ProgramRun {
    ScriptedDialogs dialogs;
    ScriptedDesktop desktop;
    ScriptedClock clock;
    ScriptedSettings settings;
    orva::Session session{dialogs, desktop, clock, settings};
    orva::Startup startup{session, dialogs, desktop, clock, settings};
    // How often the program asked to end, and with what code.
    int endCount = 0;
    int endCode = -1;

    ProgramRun() {
        QObject::connect(&session, &orva::Session::finished, [this](int code) {
            ++endCount;
            endCode = code;
        });
    }

    ~ProgramRun() {
        for (const QPointer<QWidget> &window : std::as_const(m_own))
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A window the test made itself, destroyed with the run unless closed before.
    template <class Window> Window *own(Window *window) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_own.append(window);
        return window;
    }

    // The entry window, starting the program first if it has not started.
    orva::EntryWindow *entry() {
        if (!m_started) {
            m_started = true;
            startup.start();
        }
        return session.entryWindow();
    }

    // Picks a name and date in the entry window as the user would.
    void choose(const QString &name, int day, int month, int year) {
        Ui::EntryWindow *ui = entry()->controls();
        ui->nameEdit->setText(name);
        ui->dayList->setCurrentIndex(day - 1);
        ui->monthList->setCurrentIndex(month - 1);
        ui->yearList->setCurrentIndex(year - 1900);
    }

    // The report for ANN LEE, born 5 January 1980, asked for the way the
    // user asks for it; the report view, or nullptr if none was made.
    orva::ReportView *showAnnLeeReport() {
        choose(QStringLiteral("ANN LEE"), 5, 1, 1980);
        entry()->proceed();
        return session.reportView();
    }

private:
    bool m_started = false;
    QList<QPointer<QWidget>> m_own;
};

// Lets what is queued happen: posted events first, then the deletions they
// asked for, twice, as a deletion may queue more of both.
inline void settle() {
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Shows `window` as the active window with the focus on `control`.
inline bool focusIn(QWidget *window, QWidget *control) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    control->setFocus();
    return QApplication::focusWidget() == control;
}

// The base of the window tests: each test function gets a fresh run of the
// program in `app`, and every window of it is gone before the next.
class ProgramTest : public QObject {
    Q_OBJECT
protected:
    // What a test adds around each run: after it is made, after it is gone.
    virtual void runStarted() {}
    virtual void runEnded() {}

    // A second run within one test function, after the first is gone.
    void restart() {
        app.reset();
        app = std::make_unique<ProgramRun>();
    }

    std::unique_ptr<ProgramRun> app;

private Q_SLOTS:
    void init() {
        app = std::make_unique<ProgramRun>();
        runStarted();
    }
    void cleanup() {
        app.reset();
        runEnded();
    }
};

} // namespace testing
