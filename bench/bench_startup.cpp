// Start-up as the user sees it once the splash lets go: the main window
// created, the venue page loaded and the project-information window opened,
// all of them painted.
#include "app/FormMDIControllo.h"
#include "app/FormSplash.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>

namespace {

// Creates the main window as the splash's "enter" does and waits for the
// first paint of every window shown, and whatever it posts.
qlx::FormMDIControllo *avviaFinestraPrincipale()
{
    auto *main = new qlx::FormMDIControllo;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->showMaximized();
    main->runLoad();
    QApplication::processEvents();
    QApplication::processEvents();
    return main;
}

void chiudi(qlx::FormMDIControllo *main)
{
    delete main;
    QApplication::processEvents();
}

// The first start of a process, the one the user waits for: the splash has
// been shown and painted before, as the program always does, and its
// countdown is left out.
void BM_FirstStartInProcess(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto *splash = new qlx::FormSplash;
        splash->show();
        QApplication::processEvents();
        QApplication::processEvents();
        splash->hide();
        state.ResumeTiming();
        qlx::FormMDIControllo *main = avviaFinestraPrincipale();
        state.PauseTiming();
        chiudi(main);
        delete splash;
        state.ResumeTiming();
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
}
BENCHMARK(BM_FirstStartInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Later starts in the same process (a new window after the first).
void BM_MainWindowToPaintedVenuePage(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    for (auto _ : state) {
        qlx::FormMDIControllo *main = avviaFinestraPrincipale();
        state.PauseTiming();
        chiudi(main);
        state.ResumeTiming();
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
}
BENCHMARK(BM_MainWindowToPaintedVenuePage)->Unit(benchmark::kMillisecond);

} // namespace
