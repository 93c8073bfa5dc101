// Time from the proceed action to the painted report view, median of many runs.
#include "app/Session.h"
#include "platform/Appearance.h"
#include "tests/support/ScriptedSeam.h"
#include "ui_EntryWindow.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportView/ReportView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Marks that some ReportView got a paint event. It is installed on the application, so it sees
// events for every object, and it never swallows one.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && qobject_cast<orva::ReportView *>(watched))
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orva::initialiseAppearance();
    testing::ScriptedDialogs dialogs;
    testing::ScriptedDesktop desktop;
    testing::ScriptedClock clock;
    testing::ScriptedSettings settings;
    orva::Session controller(dialogs, desktop, clock, settings);
    controller.start();
    PaintSeen paint;
    app.installEventFilter(&paint);

    // With no argument there are 200 runs; a zero or non-numeric argument still gives one run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    std::vector<double> millis;
    const int months[] = {0, 3, 6, 9};
    for (int i = 0; i < runs; ++i) {
        orva::EntryWindow *entry = controller.entryWindow();
        entry->controls()->nameEdit->setText(QStringLiteral("ANN LEE"));
        // Month indexes step through four months, and a day index below 28 stays on a day every
        // month has, so each run is a valid entry that varies the report.
        entry->controls()->monthList->setCurrentIndex(months[i % 4]);
        entry->controls()->dayList->setCurrentIndex(i % 28);
        QApplication::processEvents();
        // Reset only after the edits' events are processed, so a report view paint still pending
        // from the previous run is not counted.
        paint.seen = false;

        QElapsedTimer timer;
        timer.start();
        entry->proceed();
        // Spins in 5 ms slices until a report view paints, so the time covers the proceed call and
        // everything up to that paint.
        while (!paint.seen)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // Sending the deferred deletions frees the closed report view before the next run, so each
        // run starts from the same state.
        controller.back();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    // After sorting, the middle element is the median (the upper one for an even count), and the
    // ends give min and max.
    std::sort(millis.begin(), millis.end());
    std::printf("proceed to painted report view: median %.2f ms over %d runs (min %.2f, max %.2f)\n",
                millis[millis.size() / 2], runs, millis.front(), millis.back());
    return 0;
}
