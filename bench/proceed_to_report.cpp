// Time from the proceed action to the painted report view, median of many runs.
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMain/frmMain.h"
#include "shell/Appearance.h"
#include "shell/Forms.h"
#include "tests/support/FormsFixture.h"
#include "tests/support/ScriptedSeam.h"
#include "ui_frmMain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && qobject_cast<frmDisplay *>(watched))
            seen = true;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    appearance::initialise();
    testing::ScriptedSeam seam;
    PaintSeen paint;
    app.installEventFilter(&paint);

    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    std::vector<double> millis;
    const int months[] = {0, 3, 6, 9};
    for (int i = 0; i < runs; ++i) {
        frmMain *entry = forms::load<frmMain>();
        entry->show();
        entry->controls()->txtName->setText(QStringLiteral("ANN LEE"));
        entry->controls()->cboMonth->setCurrentIndex(months[i % 4]);
        entry->controls()->cboDate->setCurrentIndex(i % 28);
        QApplication::processEvents();
        paint.seen = false;

        QElapsedTimer timer;
        timer.start();
        entry->cmdProceed_Click();
        while (!paint.seen)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        millis.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        forms::loaded<frmDisplay>()->cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    std::sort(millis.begin(), millis.end());
    std::printf("proceed to painted report view: median %.2f ms over %d runs (min %.2f, max %.2f)\n",
                millis[millis.size() / 2], runs, millis.front(), millis.back());
    testing::unloadEverything();
    return 0;
}
