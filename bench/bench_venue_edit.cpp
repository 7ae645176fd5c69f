// One accepted edit on the venue page, as a user makes it: a new coverage end
// typed and confirmed with Enter, through the recompute to the redrawn
// section and SPL strip.
//
// BM_VenueEditEnterToRedraw: the page alone, at a working size.
// BM_MainWindowVenueEditWorstCase: the whole main window as the user meets
// it, in three runs in a row, each a fresh process started as the program
// starts (splash, countdown, main window): the user's first edit on the
// design the program starts with (first_edit, median and range of the three
// runs), then 1000 edits on the heaviest venue the page takes (the longest
// floor, both balconies, the longest flown array), each timed from Enter
// until the section and the strip have been painted and handed to the
// screen. A user meets every edit, so the counters give the spread of all
// the runs' edits: median, min, max (the worst edit of the three runs;
// max_runN is run N's) and over_16ms (edits that missed a 60 Hz frame), in
// milliseconds; cpu_median and cpu_max give the CPU time the process spent
// on an edit (the rest of an edit's time is spent waiting: for the X server,
// or for a core). With QLX_EDIT_TIMES set, each edit over 16 ms is listed on
// standard error with the CPU time, page faults and preemptions it took.
// Between the edits a yardstick of plain arithmetic as long as one edit is
// timed the same way (yard_median, yard_max, yard_over_16ms): where it misses
// the frame as often as the edits do, the misses are the machine's. Run it
// under an X server too (xvfb-run -a -s "-screen 0 1600x1000x24" with
// QT_QPA_PLATFORM=xcb), where the pictures go through shared memory: this
// process stays connected to it, so the three runs meet one display that
// stays up, as a desktop's does.
#include "BenchData.h"
#include "BenchFigures.h"
#include "HeavyVenue.h"
#include "app/FormMDIControllo.h"
#include "app/Startup.h"
#include "app/StartupProbe.h"
#include "controls/Venue.h"
#include "state/ProjectState.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "controls/VenueSplSupport.h"
#include "venue/FormVenue.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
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
        new qlx::AfterPaint(venue.Grafico->scoreboard(), [this] { m_section = true; });
        new qlx::AfterPaint(venue.Grafico->scoreboard2(), [this] { m_strip = true; });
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

// One run, in this (fresh) process: the program started as it starts (the
// splash, its whole countdown, the main window and the project dialog), the
// dialog closed, the user's first edit on the design the program starts
// with, then the heaviest venue and its timed edits. Writes what it measured
// on standard output.
int editProcess(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qlx::ScopedMessageRecorder messages;
    constexpr int edits = 1000;
    const auto run = [&messages](qlx::FormMDIControllo *main) {
        if (QWidget *info = main->projectInfo())
            info->close();
        QApplication::processEvents();
        auto *venue = qobject_cast<qlx::FormVenue *>(main->page(QStringLiteral("FormVenue")));
        TimedEdits timed(*venue);
        std::printf("first_edit %.3f\n", timed.edit(venue->TextCOV_end, QStringLiteral("40")));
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
        std::vector<double> ms, yard;
        ms.reserve(edits);
        yard.reserve(edits);
        timed.costs.clear();
        for (int k = 0; k < edits; ++k) {
            ms.push_back(timed.edit(venue->TextCOV_end, values[k % 2]));
            QElapsedTimer t;
            t.start();
            yardstick(rounds);
            yard.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        for (size_t k = 0; k < ms.size(); ++k)
            std::printf("edit %.3f %.3f %.3f\n", ms[k], timed.costs[k].cpuMs, yard[k]);
        if (qEnvironmentVariableIsSet("QLX_EDIT_TIMES"))
            for (size_t k = 0; k < ms.size(); ++k)
                if (ms[k] > 16.0)
                    std::fprintf(stderr, "edit %zu: %.2f ms, cpu %.2f ms, %ld page faults, %ld preemptions\n", k,
                                 ms[k], timed.costs[k].cpuMs, timed.costs[k].faults, timed.costs[k].preempted);
        std::printf("unpainted %d\n", timed.unpainted);
        std::printf("boxes %g\n", venue->ComboArrayNumber->currentText().toDouble());
        std::printf("recomputesPerEdit %g\n", double(recomputes) / edits);
        const qlx::SplRunSummary spl = qlx::lastSplRun(venue->Grafico);
        std::printf("splSources %d\n", spl.status == 0 ? int(spl.sources) : 0);
        std::printf("splPoints %d\n", int(spl.columns));
        if (!messages.texts().isEmpty())
            std::printf("message %s\n", qPrintable(messages.texts().first()));
        std::printf("end\n");
        std::fflush(stdout);
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *main = qobject_cast<qlx::FormMDIControllo *>(w);
                main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed() &&
                main->projectInfo() && main->projectInfo()->isVisible()) {
                poll.stop();
                QTimer::singleShot(0, main, [main, &run] {
                    run(main);
                    QApplication::exit(0);
                });
                return;
            }
    });
    poll.start(5);
    return qlx::runProgram(app);
}

// What one run gave.
struct EditRun {
    std::vector<double> ms, cpu, yard;
    std::map<std::string, double> counters;
    std::string message;
};

// Runs this program with --edits and reads what it measured; ok false when
// it did not finish.
EditRun runEdits(bool &ok)
{
    EditRun r;
    ok = false;
    for (const std::string &line : qlx::bench::outputLines({"--edits"})) {
        double a = 0, b = 0, c = 0;
        char name[64];
        if (std::sscanf(line.c_str(), "edit %lf %lf %lf", &a, &b, &c) == 3) {
            r.ms.push_back(a);
            r.cpu.push_back(b);
            r.yard.push_back(c);
        } else if (line.rfind("message ", 0) == 0) {
            r.message = line.substr(8);
        } else if (line == "end") {
            ok = !r.ms.empty();
        } else if (std::sscanf(line.c_str(), "%63s %lf", name, &a) == 2) {
            r.counters[name] = a;
        }
    }
    return r;
}

double countOver16(const std::vector<double> &v)
{
    return double(std::count_if(v.begin(), v.end(), [](double x) { return x > 16.0; }));
}

// Three runs in a row, each a fresh process on the same display (under an
// X server, this process stays connected between them, as a desktop does).
void BM_MainWindowVenueEditWorstCase(benchmark::State &state)
{
    constexpr int runs = 3;
    for (auto _ : state) {
        std::vector<double> ms, cpu, yard, firstEdits;
        for (int k = 1; k <= runs; ++k) {
            bool ok = false;
            const EditRun r = runEdits(ok);
            if (!ok) {
                state.SkipWithError("a run did not finish its edits");
                return;
            }
            if (!r.message.empty()) {
                state.SkipWithError(r.message.c_str());
                return;
            }
            const std::string run = std::to_string(k);
            state.counters["max_run" + run] = *std::max_element(r.ms.begin(), r.ms.end());
            state.counters["over_16ms_run" + run] = countOver16(r.ms);
            ms.insert(ms.end(), r.ms.begin(), r.ms.end());
            cpu.insert(cpu.end(), r.cpu.begin(), r.cpu.end());
            yard.insert(yard.end(), r.yard.begin(), r.yard.end());
            for (const auto &[name, value] : r.counters) {
                if (name == "first_edit")
                    firstEdits.push_back(value);
                else
                    state.counters[name] = std::max(double(state.counters[name]), value);
            }
        }
        qlx::bench::setRange(state, "first_edit", firstEdits);
        state.counters["median"] = qlx::bench::median(ms);
        state.counters["min"] = *std::min_element(ms.begin(), ms.end());
        state.counters["max"] = *std::max_element(ms.begin(), ms.end());
        state.counters["over_16ms"] = countOver16(ms);
        state.counters["cpu_median"] = qlx::bench::median(cpu);
        state.counters["cpu_max"] = *std::max_element(cpu.begin(), cpu.end());
        state.counters["yard_median"] = qlx::bench::median(yard);
        state.counters["yard_max"] = *std::max_element(yard.begin(), yard.end());
        state.counters["yard_over_16ms"] = countOver16(yard);
    }
}
BENCHMARK(BM_MainWindowVenueEditWorstCase)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--edits") == 0)
        return editProcess(argc, argv);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qlx::installFaces();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
