// One accepted edit on the venue page, as a user makes it: a new coverage end
// typed and confirmed with Enter, through the recompute to the redrawn
// section and SPL strip.
//
// BM_VenueEditEnterToRedraw: the page alone, at a working size.
// BM_MainWindowVenueEditWorstCase: the whole main window as the program
// enters it, on the heaviest venue the page takes (the longest floor, both
// balconies, the longest flown array), each edit timed from Enter until the
// section and the strip have been painted and handed to the screen. A user
// meets every edit, so the counters give the spread of 1000 edits in one
// process: median, min, max and over_16ms (edits that missed a 60 Hz
// frame), in milliseconds; first_edit is the process's first edit, on the
// design the program starts with; cpu_median and cpu_max give the CPU time
// the process spent on an edit (the rest of an edit's time is spent waiting:
// for the X server, or for a core). With QLX_EDIT_TIMES set, each edit over
// 16 ms is listed with the CPU time, page faults and preemptions it took.
// Between the edits a yardstick of plain arithmetic as long as one edit is
// timed the same way (yard_median, yard_max, yard_over_16ms): where it misses
// the frame as often as the edits do, the misses are the machine's. Run it under an X server too
// (xvfb-run), where the pictures go through shared memory.
#include "BenchData.h"
#include "BenchFigures.h"
#include "HeavyVenue.h"
#include "app/FormMDIControllo.h"
#include "app/Startup.h"
#include "app/StartupProbe.h"
#include "controls/Venue.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "platform/Memory.h"
#include "controls/VenueSplSupport.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sys/resource.h>
#include <vector>

namespace {

void BM_VenueEditEnterToRedraw(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    qlx::bench::VenuePage venue;
    qlx::ProjectState &project = venue.project;
    qlx::FormVenue &page = venue.page;
    QApplication::processEvents();
    QLineEdit *field = page.TextCOV_end;
    const QString values[2] = {QStringLiteral("40"), QStringLiteral("45")};
    int k = 0;
    int recomputes = 0;
    QObject::connect(&page, &qlx::FormVenue::ricalcolato, &page, [&] { ++recomputes; });
    for (auto _ : state) {
        state.PauseTiming();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, values[k++ % 2]);
        state.ResumeTiming();
        QTest::keyClick(field, Qt::Key_Return);
        QApplication::processEvents(); // paint the redrawn pictures
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
    state.counters["coverageEnd"] = project.venue.coperturaFine;
    state.counters["recomputesPerEdit"] = double(recomputes) / double(state.iterations());
    state.counters["splRuns"] = double(qlx::lastSplRun(page.Grafico).status == 0);
}
BENCHMARK(BM_VenueEditEnterToRedraw)->Unit(benchmark::kMillisecond);

struct ProcessCost {
    double cpuMs;
    long faults, preempted;
};

ProcessCost processCostNow()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3,
            r.ru_minflt + r.ru_majflt, r.ru_nivcsw};
}

// A fixed piece of arithmetic, the yardstick timed between the edits: what
// the machine itself does to a few milliseconds of work (other processes on
// the same cores, a virtual machine's pauses) shows in its spread too.
double yardstick(long rounds)
{
    volatile double sink = 0;
    double x = 1.0;
    for (long i = 0; i < rounds; ++i)
        x = x * 1.0000001 + 1e-9;
    sink = x;
    return sink;
}

// Rounds of the yardstick that take about `ms` on this machine, at its fastest.
long yardstickRounds(double ms)
{
    const long probe = 1'000'000;
    double fastest = 1e9;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        yardstick(probe);
        fastest = std::min(fastest, double(t.nsecsElapsed()) / 1e6);
    }
    return long(double(probe) * ms / fastest);
}

// Times edits of one field: Enter pressed until the section and the strip
// have each had a paint pass, the hand-over to the screen included.
class TimedEdits {
public:
    explicit TimedEdits(qlx::FormVenue &venue)
    {
        new qlx::probe::AfterPaint(venue.Grafico->scoreboard(), [this] { m_section = true; });
        new qlx::probe::AfterPaint(venue.Grafico->scoreboard2(), [this] { m_strip = true; });
    }

    double edit(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QApplication::processEvents();
        m_section = m_strip = false;
        const ProcessCost before = processCostNow();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(field, Qt::Key_Return);
        while (!(m_section && m_strip) && t.elapsed() < 2000)
            QApplication::processEvents();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const ProcessCost after = processCostNow();
        unpainted += !(m_section && m_strip);
        costs.push_back({after.cpuMs - before.cpuMs, after.faults - before.faults, after.preempted - before.preempted});
        return ms;
    }

    int unpainted = 0;
    std::vector<ProcessCost> costs; // what each edit cost the process

private:
    bool m_section = false, m_strip = false;
};

void BM_MainWindowVenueEditWorstCase(benchmark::State &state)
{
    qlx::ScopedMessageRecorder messages;
    constexpr int edits = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        // As the program enters: the heap kept, the main window prepared
        // during the countdown, then shown, and the first edit made while
        // the other pages are readied.
        qlx::keepFreedHeap();
        qlx::FormMDIControllo *main = qlx::prepareMainWindow();
        main->showMaximized();
        main->runLoad();
        // While the user reads the venue page the program readies the others.
        new qlx::probe::AfterPaint(main, [main] { main->preparePagesWhileIdle(); }, true);
        QApplication::processEvents();
        if (QWidget *info = main->projectInfo())
            info->close();
        QApplication::processEvents();
        auto *venue = qobject_cast<qlx::FormVenue *>(main->page(QStringLiteral("FormVenue")));
        TimedEdits timed(*venue);
        state.ResumeTiming();
        // The user's first edit, on the design the program starts with.
        state.counters["first_edit"] = timed.edit(venue->TextCOV_end, QStringLiteral("40"));
        state.PauseTiming();
        qlx::bench::makeHeavyVenue(*venue);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString values[2] = {QStringLiteral("55"), QStringLiteral("60")};
        // The yardstick as long as a usual edit.
        std::vector<double> warmup;
        for (int k = 0; k < 21; ++k)
            warmup.push_back(timed.edit(venue->TextCOV_end, values[k % 2]));
        const long rounds = yardstickRounds(qlx::bench::median(warmup));
        messages.clear();
        int recomputes = 0;
        QObject::connect(venue, &qlx::FormVenue::ricalcolato, venue, [&] { ++recomputes; });
        std::vector<double> ms;
        ms.reserve(edits);
        timed.costs.clear();
        std::vector<double> yard;
        yard.reserve(edits);
        state.ResumeTiming();
        for (int k = 0; k < edits; ++k) {
            ms.push_back(timed.edit(venue->TextCOV_end, values[k % 2]));
            QElapsedTimer t;
            t.start();
            yardstick(rounds);
            yard.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        state.PauseTiming();
        state.counters["median"] = qlx::bench::median(ms);
        state.counters["min"] = *std::min_element(ms.begin(), ms.end());
        state.counters["max"] = *std::max_element(ms.begin(), ms.end());
        state.counters["over_16ms"] = double(std::count_if(ms.begin(), ms.end(), [](double x) { return x > 16.0; }));
        std::vector<double> cpu;
        for (const ProcessCost &c : timed.costs)
            cpu.push_back(c.cpuMs);
        state.counters["cpu_median"] = qlx::bench::median(cpu);
        state.counters["cpu_max"] = *std::max_element(cpu.begin(), cpu.end());
        state.counters["yard_median"] = qlx::bench::median(yard);
        state.counters["yard_max"] = *std::max_element(yard.begin(), yard.end());
        state.counters["yard_over_16ms"] =
            double(std::count_if(yard.begin(), yard.end(), [](double x) { return x > 16.0; }));
        state.counters["unpainted"] = timed.unpainted;
        state.counters["boxes"] = venue->ComboArrayNumber->currentText().toDouble();
        state.counters["recomputesPerEdit"] = double(recomputes) / edits;
        const qlx::SplRunSummary run = qlx::lastSplRun(venue->Grafico);
        state.counters["splSources"] = run.status == 0 ? run.sources : 0;
        state.counters["splPoints"] = run.columns;
        if (qEnvironmentVariableIsSet("QLX_EDIT_TIMES"))
            for (size_t k = 0; k < ms.size(); ++k)
                if (ms[k] > 16.0)
                    std::printf("edit %zu: %.2f ms, cpu %.2f ms, %ld page faults, %ld preemptions\n", k, ms[k],
                                timed.costs[k].cpuMs, timed.costs[k].faults, timed.costs[k].preempted);
        delete main;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!messages.texts().isEmpty())
        state.SkipWithError(messages.texts().first().toLocal8Bit().constData());
}
BENCHMARK(BM_MainWindowVenueEditWorstCase)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
