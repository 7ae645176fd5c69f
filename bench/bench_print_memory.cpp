// Peak memory of one run of the program as a user makes it: started as the
// program starts (splash, countdown, main window), the heaviest design entered
// on the venue page with free subwoofers, then every page visited in turn (the
// report's preview last), each printable page printed through its own print
// button to a PDF file in a temporary folder. Each run is a fresh process
// (this program started again with --walk), since a process's peak is what
// the user's machine must hold; the rounds give the spread.
//
// Counters (MB, medians over the rounds; _min and _max give the range):
// peak (VmHWM at the end of the run), entered (VmHWM once the main window is
// painted). Arg 0 visits without printing, 1 prints too. With
// QLX_MEMORY_STAGES set, each run's peak after each step goes to stderr.
#include "BenchFigures.h"
#include "HeavyVenue.h"
#include "app/FormMDIControllo.h"
#include "app/Startup.h"
#include "app/ahead/Ahead.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Printer.h"
#include "report/FormReport.h"
#include "report/FormStampa.h"
#include "shell/Navigazione.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// VmHWM (the peak resident set) from /proc/self/status, in kB.
long peakKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void stage(const char *name)
{
    std::printf("stage %s %ld\n", name, peakKb());
    std::fflush(stdout);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The main window once the program has entered it: on screen, not while it
// is prepared out of sight during the countdown.
qlx::FormMDIControllo *enteredMainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *main = qobject_cast<qlx::FormMDIControllo *>(w);
            main && main->isVisible() && !main->testAttribute(Qt::WA_DontShowOnScreen) && main->windowHandle() &&
            main->windowHandle()->isExposed())
            return main;
    return nullptr;
}

// Free subwoofers put the SUB page on the way to the report.
void addFreeSubwoofers(qlx::FormVenue &v)
{
    for (int i = 0; i < v.ComboSubModel->count(); ++i)
        if (!v.ComboSubModel->itemText(i).trimmed().isEmpty()) {
            qlx::bench::pickItem(v.ComboSubModel, i);
            break;
        }
    const int two = v.ComboSubNumber->findText(QStringLiteral("2"));
    if (two >= 0)
        qlx::bench::pickItem(v.ComboSubNumber, two);
    qlx::bench::shortenUntilItHangs(v);
}

void walk(qlx::FormMDIControllo &main, bool prints)
{
    if (QWidget *info = main.projectInfo())
        info->close();
    auto *venue = qobject_cast<qlx::FormVenue *>(main.page(QStringLiteral("FormVenue")));
    if (!venue)
        return;
    // The longest array whose mechanics pass in this venue.
    qlx::bench::makeHeavyVenue(*venue, QStringLiteral("KAR705-A"), QStringLiteral("18"));
    addFreeSubwoofers(*venue);
    settle();
    stage("design");
    using P = qlx::nav::Pagina;
    // In an order each page can be reached in from the one before.
    for (P p : {P::Venue, P::Array, P::Meccanica, P::Processor, P::Spl, P::Report, P::Sub}) {
        main.commandSwitch(p);
        settle();
        const QString active = main.state().pagine.formAttivo;
        if (active != qlx::nav::nomeAttivo(p)) {
            std::printf("not-entered %s\n", qPrintable(qlx::nav::nomeAttivo(p)));
            continue;
        }
        stage(qPrintable(active));
        if (p == P::Report) {
            if (prints) {
                main.reportPage()->Command4_Click();
                stage("print-report-page");
            }
            main.reportPage()->Command1_Click();
            settle();
            stage("view-report");
            if (prints)
                if (qlx::FormStampa *preview = main.reportPage()->anteprimaCaricata()) {
                    preview->Command1_Click();
                    stage("print-report");
                }
        } else if (prints) {
            if (active == QLatin1String("FormSubForm"))
                main.page(active)->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
            else
                main.stampaSchermo();
            settle();
            stage(qPrintable(QStringLiteral("print-") + active));
        }
    }
}

// The run itself, in this (fresh) process: the program's own start, then the walk.
int walkProcess(int argc, char **argv, bool prints)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("QLX"));
    qlx::ScopedMessageRecorder messages;
    QTemporaryDir dir;
    qlx::setPrinterPdfPath(dir.filePath(QStringLiteral("print.pdf")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFileName(qlx::printerPdfPath());
    qlx::setAppPrinter(&printer);
    qlx::installFaces();
    qlx::ahead::atProgramStart();
    qlx::startProgram();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        qlx::FormMDIControllo *main = enteredMainWindow();
        if (!main)
            return;
        poll.stop();
        settle();
        stage("entered");
        walk(*main, prints);
        stage("end");
        const QStringList texts = messages.texts();
        const int printed = int(std::count_if(texts.begin(), texts.end(), [](const QString &t) {
            return t.startsWith(QStringLiteral("The page was printed to the file"));
        }));
        std::printf("printed %d\n", printed);
        if (qEnvironmentVariableIsSet("QLX_MEMORY_STAGES"))
            for (const QString &t : texts)
                std::fprintf(stderr, "message: %s\n", qPrintable(t));
        std::fflush(stdout);
        delete main;
        app.quit();
    });
    poll.start(10);
    const int rc = app.exec();
    qlx::setAppPrinter(nullptr);
    return rc;
}

// Runs this program with --walk and reads its stage lines: name -> peak kB.
std::vector<std::pair<std::string, long>> runWalk(bool prints, int &printed)
{
    std::vector<std::pair<std::string, long>> stages;
    for (const std::string &line : qlx::bench::outputLines({"--walk", prints ? "prints" : "visits"})) {
        char name[128];
        long kb = 0;
        int n = 0;
        if (std::sscanf(line.c_str(), "stage %127s %ld", name, &kb) == 2)
            stages.emplace_back(name, kb);
        else if (std::sscanf(line.c_str(), "printed %d", &n) == 1)
            printed = n;
        else if (line.rfind("not-entered ", 0) == 0)
            stages.emplace_back(line, -1);
    }
    return stages;
}

using qlx::bench::setRange;

void BM_PeakMemoryOfPageWalk(benchmark::State &state)
{
    const bool prints = state.range(0) != 0;
    std::vector<double> peak, entered;
    int printed = 0;
    for (auto _ : state) {
        const auto stages = runWalk(prints, printed);
        if (stages.empty() || stages.back().first != "end") {
            state.SkipWithError("the walk did not finish");
            return;
        }
        for (const auto &[name, kb] : stages) {
            if (kb < 0) {
                state.SkipWithError(name.c_str());
                return;
            }
            if (name == "entered")
                entered.push_back(kb / 1024.0);
            if (qEnvironmentVariableIsSet("QLX_MEMORY_STAGES"))
                std::fprintf(stderr, "%-28s %8.1f MB\n", name.c_str(), kb / 1024.0);
        }
        peak.push_back(stages.back().second / 1024.0);
    }
    setRange(state, "peak", peak);
    setRange(state, "entered", entered);
    state.counters["printed"] = printed;
}
BENCHMARK(BM_PeakMemoryOfPageWalk)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--walk") == 0)
        return walkProcess(argc, argv, std::strcmp(argv[2], "prints") == 0);
    // Connected to the X server, if the runs meet one, for the whole run, as
    // a desktop is: a server with no client left starts afresh.
    xcb_connection_t *display = qgetenv("QT_QPA_PLATFORM") == "xcb" ? xcb_connect(nullptr, nullptr) : nullptr;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (display)
        xcb_disconnect(display);
    return 0;
}
