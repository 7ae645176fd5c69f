// Start-up as the user meets it, on whole processes: from exec to the splash
// painted, against a yardstick program that shows one label (the two are
// started in turn, round by round, and compared pair by pair), and from the
// countdown's end to the main window and the project-information window
// painted. Offscreen, then under an X server of its own where Xvfb is
// installed, kept up for the whole run with a client connected, as a
// desktop's display is (an X server with no client left starts afresh, its
// screen memory new). The program runs with QLX_START_PROBE set, which only
// makes it report its paint passes and the countdown's end: it counts down
// and enters as the user meets it, so a round takes some four seconds.
//
// Counters (milliseconds, medians over the rounds; _min and _max give the
// range): yardstick, splash, ratio (splash / yardstick, pair by pair),
// enter_main (countdown end to the main window painted), enter_info (to the
// project-information window painted), main_passes_max (paint passes of the
// main window after entering; one is the aim).
#include "app/StartupProbe.h"
#include "BenchFigures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Events = std::map<std::string, std::vector<double>>; // event -> ms since exec

struct Child {
    pid_t pid = -1;
    int out = -1;
};

// Starts `argv` with `env` (NAME=value entries replacing the inherited ones)
// and its standard output on a pipe; `fd3`, when given, becomes its fd 3.
Child spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env, int fd3 = -1,
            bool search = false)
{
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return {};
    std::vector<std::string> envs;
    for (char **e = environ; *e; ++e) {
        const std::string kv = *e;
        const std::string name = kv.substr(0, kv.find('='));
        if (std::none_of(env.begin(), env.end(), [&](const std::string &o) { return o.substr(0, o.find('=')) == name; }))
            envs.push_back(kv);
    }
    envs.insert(envs.end(), env.begin(), env.end());
    std::vector<char *> cargv, cenv;
    for (const auto &a : argv)
        cargv.push_back(const_cast<char *>(a.c_str()));
    cargv.push_back(nullptr);
    for (const auto &e : envs)
        cenv.push_back(const_cast<char *>(e.c_str()));
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&fa, pipefd[0]);
    if (fd3 >= 0)
        posix_spawn_file_actions_adddup2(&fa, fd3, 3);
    Child c;
    const int rc = search ? posix_spawnp(&c.pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data())
                          : posix_spawn(&c.pid, cargv[0], &fa, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&fa);
    close(pipefd[1]);
    if (rc != 0) {
        close(pipefd[0]);
        return {};
    }
    c.out = pipefd[0];
    return c;
}

void finish(Child &c)
{
    if (c.pid > 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
    }
    if (c.out >= 0)
        close(c.out);
    c = {};
}

// One run: exec to `done`, then `lingerMs` more to catch later passes.
Events runOnce(const std::string &exe, const std::vector<std::string> &env,
               const std::function<bool(const Events &)> &done, int lingerMs)
{
    Events ev;
    const long long t0 = qlx::probe::monotonicNs();
    Child c = spawn({exe}, env);
    if (c.pid < 0)
        return ev;
    std::string buf;
    long long deadline = t0 + 20'000'000'000LL;
    bool finished = false;
    for (;;) {
        const long long now = qlx::probe::monotonicNs();
        if (now >= deadline)
            break;
        pollfd p{c.out, POLLIN, 0};
        if (poll(&p, 1, int((deadline - now) / 1'000'000) + 1) <= 0)
            continue;
        char chunk[512];
        const ssize_t n = read(c.out, chunk, sizeof chunk);
        if (n <= 0)
            break;
        buf.append(chunk, size_t(n));
        for (size_t nl; (nl = buf.find('\n')) != std::string::npos; buf.erase(0, nl + 1)) {
            const std::string line = buf.substr(0, nl);
            const size_t sp = line.find(' ');
            if (sp != std::string::npos)
                ev[line.substr(0, sp)].push_back((std::stoll(line.substr(sp + 1)) - t0) / 1e6);
        }
        if (!finished && done(ev)) {
            finished = true;
            deadline = qlx::probe::monotonicNs() + lingerMs * 1'000'000LL;
        }
    }
    finish(c);
    if (!finished)
        ev.clear();
    return ev;
}

using qlx::bench::median;
using qlx::bench::setRange;

// What one build gave over the rounds.
struct Figures {
    std::vector<double> splash, ratio, enterMain, enterInfo;
    double passesMax = 0;

    // Adds one start; false when it did not report its paints.
    bool add(const Events &q, double yardstick)
    {
        if (q.empty() || !q.count("enter"))
            return false;
        splash.push_back(q.at("splash").front());
        ratio.push_back(splash.back() / yardstick);
        const double enter = q.at("enter").front();
        enterMain.push_back(q.at("main").front() - enter);
        enterInfo.push_back(q.at("info").front() - enter);
        passesMax = std::max(passesMax, double(q.at("main").size()));
        return true;
    }

    void report(benchmark::State &state, const std::string &suffix) const
    {
        setRange(state, "splash" + suffix, splash);
        setRange(state, "ratio" + suffix, ratio);
        setRange(state, "enter_main" + suffix, enterMain);
        setRange(state, "enter_info" + suffix, enterInfo);
        state.counters["main_passes_max" + suffix] = passesMax;
    }
};

// This build's program and yardstick, beside this benchmark (so that a copy
// of build/bin measures its own program).
std::string besideMe(const char *name)
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, size_t(n > 0 ? n : 0));
    return path.substr(0, path.rfind('/') + 1) + name;
}

// QLX_START_BASELINE, when set, names another build's program (a copy of an
// earlier build/bin, say): it is started in the same rounds, in alternating
// order with this build's, and its figures carry the suffix _base, so that a
// change is judged old against new under the same load.
void measure(benchmark::State &state, const std::vector<std::string> &env)
{
    const auto painted = [](const Events &e) { return e.count("splash") > 0; };
    const auto entered = [](const Events &e) { return e.count("main") > 0 && e.count("info") > 0; };
    const std::string program = besideMe("qlx"), yardstick = besideMe("start_yardstick");
    std::vector<std::string> probeEnv = env;
    probeEnv.push_back("QLX_START_PROBE=1");
    probeEnv.push_back("LD_LIBRARY_PATH=" + program.substr(0, program.rfind('/')));
    const char *baseVar = std::getenv("QLX_START_BASELINE");
    const std::string baseline = baseVar ? baseVar : "";
    std::vector<std::string> baseEnv = probeEnv;
    baseEnv.pop_back();
    if (!baseline.empty()) // its own libraries, not this build's
        baseEnv.push_back("LD_LIBRARY_PATH=" + baseline.substr(0, baseline.rfind('/')));
    std::vector<double> yard;
    Figures mine, base;
    const int rounds = int(state.range(0));
    for (auto _ : state) {
        for (int round = -2; round < rounds; ++round) { // two rounds to warm the caches
            const Events y = runOnce(yardstick, env, painted, 0);
            Events q, b;
            const bool baseFirst = !baseline.empty() && round % 2 != 0;
            if (baseFirst)
                b = runOnce(baseline, baseEnv, entered, 250);
            q = runOnce(program, probeEnv, entered, 250);
            if (!baseline.empty() && !baseFirst)
                b = runOnce(baseline, baseEnv, entered, 250);
            if (y.empty()) {
                state.SkipWithError("the yardstick did not report its paint");
                return;
            }
            if (round < 0)
                continue;
            yard.push_back(y.at("splash").front());
            if (!mine.add(q, yard.back()) || (!baseline.empty() && !base.add(b, yard.back()))) {
                state.SkipWithError("a start did not report its paint");
                return;
            }
        }
    }
    setRange(state, "yardstick", yard);
    mine.report(state, "");
    if (!baseline.empty())
        base.report(state, "_base");
}

void BM_ProcessStartOffscreen(benchmark::State &state)
{
    measure(state, {"QT_QPA_PLATFORM=offscreen"});
}
BENCHMARK(BM_ProcessStartOffscreen)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);

// An X server for the whole run, started once, with this process connected
// to it until the end.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_server = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1000x24", "-nolisten", "tcp"}, {},
                         fds[1], true);
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        char buf[32] = {};
        if (m_server.pid > 0 && poll(&p, 1, 10000) > 0 && read(fds[0], buf, sizeof buf - 1) > 0)
            m_display = ":" + std::string(buf, strcspn(buf, "\n"));
        close(fds[0]);
        if (!m_display.empty()) {
            m_client = xcb_connect(m_display.c_str(), nullptr);
            if (xcb_connection_has_error(m_client))
                m_display.clear();
        }
    }
    ~XServer()
    {
        if (m_client)
            xcb_disconnect(m_client);
        finish(m_server);
    }
    const std::string &display() const { return m_display; }

private:
    Child m_server;
    std::string m_display;
    xcb_connection_t *m_client = nullptr;
};

void BM_ProcessStartXvfb(benchmark::State &state)
{
    static XServer server;
    if (server.display().empty()) {
        state.SkipWithError("Xvfb is not installed or did not start");
        for (auto _ : state) {
        }
        return;
    }
    measure(state, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.display()});
}
BENCHMARK(BM_ProcessStartXvfb)->Arg(21)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
