// Each page's first entry as the user meets it: the program started as it
// starts (the splash, its whole countdown, the main window and the project
// dialog), the dialog closed, then the array, mechanics, processor, SPL,
// report and SUB pages entered in turn and the report's preview opened, each
// by a click and timed from it until the page has been painted and the
// display has it. Two rounds: the user reads the venue page for a second
// before the first click (BM_FirstEntryOfEveryPage), or clicks through every
// page at once (BM_FirstEntryClickingAtOnce), when what is done ahead of
// need has had no quiet moment. Only a process's first entries are the
// user's worst case (later ones find their caches filled), so each round is
// a fresh process (this program started again with --walk), and the rounds
// give the spread. A round takes some five seconds. Run it under an X server
// too (xvfb-run -a -s "-screen 0 1600x1000x24" with QT_QPA_PLATFORM=xcb):
// this process stays connected to it, so the rounds meet one display that
// stays up, as a desktop's does.
//
// Counters (milliseconds, medians over the rounds; _min and _max give the
// range, _over_50ms how many rounds took longer): array, mechanics,
// processor, spl, report, sub, view_report. Arg: the rounds (QLX_PAGE_ROUNDS,
// when set, overrides it).
//
// QLX_PAGE_BASELINE, when set, names another build's bench_page_entry (a copy
// of an earlier build/bin, or a build configured with -DQLX_AHEAD=OFF, built
// from this same source): it is started in the same rounds, in alternating
// order with this one, and its figures carry the suffix _base, so that a
// change is judged old against new under the same load.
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
#include <QMouseEvent>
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

// How long the user reads the venue page before the first click.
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

// The user's click that gives a command, as the program receives it: on
// the toolbar strip, above its buttons (the command itself is run directly,
// as some pages have no button of their own on the way).
void click(qlx::FormMDIControllo &main)
{
    auto *strip = main.findChild<QWidget *>(QStringLiteral("Picture1"));
    if (!strip)
        return;
    const QPointF at(strip->width() - 4, 2);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &e);
    }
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
        const double ms = timedEntry(widgetName(page), [&main, p = page] {
            click(main);
            main.commandSwitch(p);
        });
        if (main.state().pagine.formAttivo != qlx::nav::nomeAttivo(page) || ms < 0) {
            std::printf("failed %s\n", name);
            return;
        }
        std::printf("page %s %.3f\n", name, ms);
    }
    const double ms = timedEntry(QStringLiteral("FormStampa"), [&main] {
        click(main);
        main.reportPage()->Command1_Click();
    });
    if (!main.reportPage()->anteprimaCaricata() || ms < 0) {
        std::printf("failed view_report\n");
        return;
    }
    std::printf("page view_report %.3f\n", ms);
}

// The run itself, in this (fresh) process: the program's own start, then
// the walk after `readingMs`.
int walkProcess(int argc, char **argv, int readingMs)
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
        // The user closes the dialog, then reads the venue page (or not).
        main->projectInfo()->close();
        QTimer::singleShot(readingMs, main, [main] {
            walk(*main);
            std::printf("end\n");
            std::fflush(stdout);
            QApplication::exit(0);
        });
    });
    poll.start(5);
    return qlx::runProgram(app);
}

// Runs `exe --walk readingMs` and reads its figures: page -> ms; empty when it failed.
std::map<std::string, double> runWalk(const std::string &exe, int readingMs)
{
    std::map<std::string, double> figures;
    bool ended = false;
    for (const std::string &line : qlx::bench::outputLines({"--walk", std::to_string(readingMs)}, exe)) {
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

void firstEntries(benchmark::State &state, int readingMs)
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
    const char *roundsVar = std::getenv("QLX_PAGE_ROUNDS");
    const int rounds = roundsVar ? std::atoi(roundsVar) : int(state.range(0));
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            const bool baseFirst = !baseline.empty() && round % 2 != 0;
            std::map<std::string, double> b;
            if (baseFirst)
                b = runWalk(baseline, readingMs);
            const auto m = runWalk({}, readingMs);
            if (!baseline.empty() && !baseFirst)
                b = runWalk(baseline, readingMs);
            if (!add(mine, m) || (!baseline.empty() && !add(base, b)))
                return;
        }
    }
    report(state, mine, "");
    if (!baseline.empty())
        report(state, base, "_base");
}
void BM_FirstEntryOfEveryPage(benchmark::State &state)
{
    firstEntries(state, kReadingMs);
}
BENCHMARK(BM_FirstEntryOfEveryPage)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

void BM_FirstEntryClickingAtOnce(benchmark::State &state)
{
    firstEntries(state, 0);
}
BENCHMARK(BM_FirstEntryClickingAtOnce)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--walk") == 0)
        return walkProcess(argc, argv, std::atoi(argv[2]));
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
