// Memory in long use: cycles of report -> document -> close -> Back, driven
// through the real windows with the scripted seams, each window painted before
// the next step. Prints the resident memory and the heap in use after the
// warm-up and at the end, and their growth per cycle after the warm-up.
//   bench_soak [CYCLES [WARMUP]]   (defaults 500 and 20)
// With ORVA_SOAK_LIMIT_KIB set, ends with status 1 when resident memory or the
// heap grows by more than that many KiB a cycle in both halves of the measured
// cycles: a leak grows steadily, while the allocator taking one more chunk
// from the system is a single step that shows in one half only.
#include "platform/Appearance.h"
#include "tests/support/ProgramRun.h"
#include "ui_EntryWindow.h"
#include "ui_ReportView.h"
#include "windows/EntryWindow/EntryWindow.h"
#include "windows/ReportDocumentWindow/ReportDocumentWindow.h"
#include "windows/ReportView/ReportView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Resident memory of this process in KiB, after the allocator has handed
// back what it holds free, so that it counts memory in use.
long residentKib() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

// Bytes the allocator has handed out and not had back, in KiB.
double heapKib() {
    return static_cast<double>(mallinfo2().uordblks) / 1024.0;
}

class PaintSeen : public QObject {
public:
    QWidget *target = nullptr;
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && target && watched == target)
            seen = true;
        return false;
    }
};

PaintSeen *g_paint = nullptr;
testing::ProgramRun *g_run = nullptr;

// Lets `window` paint (within two seconds) and every deferred deletion happen.
void paintAndSettle(QWidget *window) {
    g_paint->target = window;
    g_paint->seen = false;
    const QDeadlineTimer deadline(2000);
    while (window && !g_paint->seen && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    g_paint->target = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// One cycle as a person makes it: the report, its document (opened and
// closed), Back to the entry window.
void cycle(int i) {
    static const int months[] = {0, 3, 6, 9};
    orva::EntryWindow *entry = g_run->entry();
    entry->controls()->nameEdit->setText(QStringLiteral("ANN LEE"));
    entry->controls()->monthList->setCurrentIndex(months[i % 4]);
    entry->controls()->dayList->setCurrentIndex(i % 28);
    entry->proceed();
    orva::ReportView *view = g_run->session.reportView();
    if (!view) {
        std::fprintf(stderr, "cycle %d: no report view\n", i);
        std::exit(2);
    }
    paintAndSettle(view);
    view->controls()->printButton->click(); // the document opens modally, paints and is closed
    g_run->dialogs.modalWindows.clear();    // the scripted dialogs' own record, not the program's
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_run->session.reportView()->controls()->backButton->click();
    paintAndSettle(g_run->entry());
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    orva::initialiseAppearance();
    testing::ProgramRun run;
    g_run = &run;
    run.dialogs.whileModal = [](QDialog *document) { paintAndSettle(document); };
    PaintSeen paint;
    g_paint = &paint;
    app.installEventFilter(&paint);

    const int cycles = argc > 1 ? std::max(2, std::atoi(argv[1])) : 500;
    const int warmup = argc > 2 ? std::clamp(std::atoi(argv[2]), 0, cycles - 1) : std::min(20, cycles - 1);

    QElapsedTimer timer;
    timer.start();
    run.entry()->show();
    paintAndSettle(run.entry());
    for (int i = 0; i < warmup; ++i)
        cycle(i);
    const long rssStart = residentKib();
    const double heapStart = heapKib();
    const int middle = warmup + (cycles - warmup) / 2;
    for (int i = warmup; i < middle; ++i)
        cycle(i);
    const long rssMiddle = residentKib();
    const double heapMiddle = heapKib();
    for (int i = middle; i < cycles; ++i)
        cycle(i);
    const long rssEnd = residentKib();
    const double heapEnd = heapKib();
    const int measured = cycles - warmup;

    const double rssPerCycle = static_cast<double>(rssEnd - rssStart) / measured;
    const double heapPerCycle = (heapEnd - heapStart) / measured;
    std::printf("soak: %d cycles of report, document, close, Back (%d of warm-up) in %.1f s\n", cycles,
                warmup, static_cast<double>(timer.elapsed()) / 1000.0);
    std::printf("  resident memory after warm-up %7.1f MiB, at the end %7.1f MiB\n", rssStart / 1024.0,
                rssEnd / 1024.0);
    std::printf("  heap in use     after warm-up %7.1f MiB, at the end %7.1f MiB\n", heapStart / 1024.0,
                heapEnd / 1024.0);
    std::printf("  growth per cycle after warm-up: resident %.2f KiB, heap %.2f KiB\n", rssPerCycle,
                heapPerCycle);

    if (const char *limit = std::getenv("ORVA_SOAK_LIMIT_KIB")) {
        const double kib = std::atof(limit);
        const auto perCycle = [](double from, double to, int count) {
            return (to - from) / std::max(1, count);
        };
        const int firstHalf = middle - warmup;
        const int secondHalf = cycles - middle;
        const double rssSteady =
            std::min(perCycle(rssStart, rssMiddle, firstHalf), perCycle(rssMiddle, rssEnd, secondHalf));
        const double heapSteady =
            std::min(perCycle(heapStart, heapMiddle, firstHalf), perCycle(heapMiddle, heapEnd, secondHalf));
        std::printf("  steady growth (the smaller half): resident %.2f KiB, heap %.2f KiB a cycle\n",
                    rssSteady, heapSteady);
        if (rssSteady > kib || heapSteady > kib) {
            std::printf("  FAIL: more than %.1f KiB a cycle in both halves\n", kib);
            return 1;
        }
    }
    return 0;
}
