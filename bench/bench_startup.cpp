// Start-up as the user sees it once the splash lets go: the main window
// created, the venue page loaded and the project-information window opened,
// all of them painted.
#include "app/FormMDIControllo.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace {

void BM_MainWindowToPaintedVenuePage(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    for (auto _ : state) {
        auto *main = new qlx::FormMDIControllo;
        if (QScreen *screen = QGuiApplication::primaryScreen())
            main->setGeometry(screen->availableGeometry());
        main->showMaximized();
        main->runLoad();
        // The first paint of every window shown, and whatever it posts.
        QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        delete main;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
}
// The first run in a fresh process is the one the user waits for.
BENCHMARK(BM_MainWindowToPaintedVenuePage)->Name("BM_FirstStartInProcess")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowToPaintedVenuePage)->Unit(benchmark::kMillisecond);

} // namespace
