// Each page's first entry as the user meets it: the program started as it
// starts (the splash, its whole countdown, the main window and the project
// dialog), the dialog closed, the venue page read for a second, then the
// array, mechanics, processor, SPL, report and SUB pages entered in turn and
// the report's preview opened, each timed from the command until the page
// has been painted and the display has it. Only a process's first entries
// are the user's worst case (later ones find their caches filled), so each
// round is a fresh process (this program started again with --walk), and
// the rounds give the spread. A round takes some six seconds. Run it under an
// X server too (xvfb-run -a -s "-screen 0 1600x1000x24" with
// QT_QPA_PLATFORM=xcb): this process stays connected to it, so the rounds
// meet one display that stays up, as a desktop's does.
//
// Counters (milliseconds, medians over the rounds; _min and _max give the
// range, _over_50ms how many rounds took longer): array, mechanics,
// processor, spl, report, sub, view_report. Arg: the rounds.
//
// QLX_PAGE_BASELINE, when set, names another build's bench_page_entry (a copy
// of an earlier build/bin, built from this same source): it is started in
// the same rounds, in alternating order with this one, and its figures carry
// the suffix _base, so that a change is judged old against new under the
// same load.
#include "BenchFigures.h"
#include "app/FormMDIControllo.h"
#include "app/Startup.h"
#include "app/StartupProbe.h"
#include "platform/Dialogs.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/Navigazione.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// How long the user reads the venue page before the first command.
constexpr int kReadingMs = 1000;

// The main window once the program has entered it and it is on screen, the
// project dialog with it.
qlx::FormMDIControllo *enteredMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<qlx::FormMDIControllo *>(w);
            main && main->isVisible() && main->windowHandle() && main->windowHandle()->isExposed() &&
            main->projectInfo() && main->projectInfo()->isVisible())
            return main;
    return nullptr;
}

// Set once a widget named `name` has had a paint pass (the pass's hand-over
// to the screen included).
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_queued && watched->objectName() == m_name) {
            m_queued = true;
            QTimer::singleShot(0, this, [this] { painted = true; });
        }
        return false;
    }

private:
    QString m_name;
    bool m_queued = false;
};

// Runs `command` and returns the milliseconds until the widget named `name`
// is painted and on screen; -1 when it is not painted within two seconds.
double timedEntry(const QString &name, const std::function<void()> &command)
{
    PaintWatch watch(name);
    QElapsedTimer t;
    t.start();
    command();
    while (!watch.painted && t.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    qlx::probe::waitForDisplay();
    return watch.painted ? double(t.nsecsElapsed()) / 1e6 : -1;
}

void walk(qlx::FormMDIControllo &main)
{
    using P = qlx::nav::Pagina;
    // In an order each page can be reached in from the one before.
    const std::pair<P, const char *> pages[] = {{P::Array, "array"},         {P::Meccanica, "mechanics"},
                                                {P::Processor, "processor"}, {P::Spl, "spl"},
                                                {P::Report, "report"},       {P::Sub, "sub"}};
    const auto widgetName = [](P p) {
        return p == P::Array ? QStringLiteral("FormArrayConfig") : qlx::nav::nomeAttivo(p);
    };
    for (const auto &[page, name] : pages) {
        const double ms = timedEntry(widgetName(page), [&main, p = page] { main.commandSwitch(p); });
        if (main.state().pagine.formAttivo != qlx::nav::nomeAttivo(page) || ms < 0) {
            std::printf("failed %s\n", name);
            return;
        }
        std::printf("page %s %.3f\n", name, ms);
    }
    const double ms = timedEntry(QStringLiteral("FormStampa"), [&main] { main.reportPage()->Command1_Click(); });
    if (!main.reportPage()->anteprimaCaricata() || ms < 0) {
        std::printf("failed view_report\n");
        return;
    }
    std::printf("page view_report %.3f\n", ms);
}

// The run itself, in this (fresh) process: the program's own start, then the walk.
int walkProcess(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qlx::ScopedMessageRecorder messages;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        qlx::FormMDIControllo *main = enteredMainWindow();
        if (!main)
            return;
        poll.stop();
        // The user types the project's name and closes the dialog, then reads the venue page.
        main->projectInfo()->close();
        QTimer::singleShot(kReadingMs, main, [main] {
            walk(*main);
            std::printf("end\n");
            std::fflush(stdout);
            QApplication::exit(0);
        });
    });
    poll.start(5);
    return qlx::runProgram(app);
}

// Runs `exe --walk` and reads its figures: page -> ms; empty when it failed.
std::map<std::string, double> runWalk(const std::string &exe)
{
    std::map<std::string, double> figures;
    bool ended = false;
    for (const std::string &line : qlx::bench::outputLines({"--walk"}, exe)) {
        char name[64];
        double ms = 0;
        if (std::sscanf(line.c_str(), "page %63s %lf", name, &ms) == 2)
            figures[name] = ms;
        else if (line.rfind("failed ", 0) == 0)
            return {};
        else if (line == "end")
            ended = true;
    }
    return ended ? figures : std::map<std::string, double>{};
}

using Rounds = std::map<std::string, std::vector<double>>;

void report(benchmark::State &state, const Rounds &rounds, const std::string &suffix)
{
    for (const auto &[name, ms] : rounds) {
        qlx::bench::setRange(state, name + suffix, ms);
        state.counters[name + suffix + "_over_50ms"] =
            double(std::count_if(ms.begin(), ms.end(), [](double x) { return x > 50.0; }));
    }
}

void BM_FirstEntryOfEveryPage(benchmark::State &state)
{
    const char *baseVar = std::getenv("QLX_PAGE_BASELINE");
    const std::string baseline = baseVar ? baseVar : "";
    Rounds mine, base;
    const auto add = [&state](Rounds &to, const std::map<std::string, double> &figures) {
        if (figures.empty()) {
            state.SkipWithError("a walk did not enter every page");
            return false;
        }
        for (const auto &[name, ms] : figures)
            to[name].push_back(ms);
        return true;
    };
    for (auto _ : state) {
        for (int round = 0; round < state.range(0); ++round) {
            const bool baseFirst = !baseline.empty() && round % 2 != 0;
            std::map<std::string, double> b;
            if (baseFirst)
                b = runWalk(baseline);
            const auto m = runWalk({});
            if (!baseline.empty() && !baseFirst)
                b = runWalk(baseline);
            if (!add(mine, m) || (!baseline.empty() && !add(base, b)))
                return;
        }
    }
    report(state, mine, "");
    if (!baseline.empty())
        report(state, base, "_base");
}
BENCHMARK(BM_FirstEntryOfEveryPage)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--walk") == 0)
        return walkProcess(argc, argv);
    // Connected to the X server, if the rounds run under one, for the whole
    // run, as a desktop is: a server with no client left starts afresh.
    xcb_connection_t *display = qgetenv("QT_QPA_PLATFORM") == "xcb" ? xcb_connect(nullptr, nullptr) : nullptr;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (display)
        xcb_disconnect(display);
    return 0;
}
