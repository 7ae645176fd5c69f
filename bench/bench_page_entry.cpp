// Each page's first entry in a fresh program, as the user meets it after the
// start: the main window with its venue page, then the array, mechanics,
// processor, SPL, SUB and report pages in turn, and the report's preview,
// each until it is painted. Only a process's first entries are the user's
// worst case (later ones find their caches filled), so each run is one pass
// and the figures' spread comes from running the program several times.
//
// Between the start and the first command the user reads the venue page;
// the program uses that time (see preparePagesWhileIdle), so the run waits
// as a user would until it is over, at most a few seconds.
//
// Counters: milliseconds from the command to the page painted, one per page;
// idle: how long the program's work while the venue page is read took.
#include "app/FormMDIControllo.h"
#include "app/Startup.h"
#include "platform/Dialogs.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/Navigazione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

// Runs the posted work and the paint it asks for.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

void BM_FirstEntryOfEveryPage(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    for (auto _ : state) {
        // As the program enters: prepared during the countdown, then shown.
        qlx::FormMDIControllo *main = qlx::prepareMainWindow();
        main->showMaximized();
        main->runLoad();
        settle();
        if (QWidget *info = main->projectInfo())
            info->close();
        settle();
        QElapsedTimer t;
        t.start();
        main->preparePagesWhileIdle();
        while (!main->pagesReady() && t.elapsed() < 3000) {
            QThread::msleep(2);
            QApplication::processEvents();
        }
        state.counters["idle"] = double(t.nsecsElapsed()) / 1e6;
        using P = qlx::nav::Pagina;
        // In an order each page can be reached in from the one before.
        const std::pair<P, const char *> pages[] = {{P::Array, "array"},     {P::Meccanica, "mechanics"},
                                                    {P::Processor, "processor"}, {P::Spl, "spl"},
                                                    {P::Report, "report"},   {P::Sub, "sub"}};
        for (const auto &[page, name] : pages) {
            t.start();
            main->commandSwitch(page);
            settle();
            state.counters[name] = double(t.nsecsElapsed()) / 1e6;
            if (main->state().pagine.formAttivo != qlx::nav::nomeAttivo(page))
                state.SkipWithError("a page was not entered");
        }
        t.start();
        main->reportPage()->Command1_Click();
        settle();
        state.counters["view_report"] = double(t.nsecsElapsed()) / 1e6;
        if (!main->reportPage()->anteprimaCaricata())
            state.SkipWithError("the report's preview did not open");
        state.PauseTiming();
        delete main;
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstEntryOfEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
