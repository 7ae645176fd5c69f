#pragma once
// How the whole-process benchmarks report a figure measured over several
// rounds: its median, with its range as NAME_min and NAME_max; and how they
// start their rounds' processes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

namespace qlx::bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nothing is reported for a figure no round gave.
inline void setRange(benchmark::State &state, const std::string &name, const std::vector<double> &v)
{
    if (v.empty())
        return;
    state.counters[name] = median(v);
    state.counters[name + "_min"] = *std::min_element(v.begin(), v.end());
    state.counters[name + "_max"] = *std::max_element(v.begin(), v.end());
}

// This program's own folder: a copy of build/bin runs with its own libraries.
inline void useLibrariesBesideMe()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return;
    const std::string path(self, size_t(n));
    setenv("LD_LIBRARY_PATH", path.substr(0, path.rfind('/')).c_str(), 1);
}

// All a round's process wrote to the pipe it was given, once it has ended.
inline std::string readChildOutput(int fd, pid_t pid)
{
    std::string out;
    char chunk[4096];
    for (ssize_t n; (n = read(fd, chunk, sizeof chunk)) > 0;)
        out.append(chunk, size_t(n));
    close(fd);
    waitpid(pid, nullptr, 0);
    return out;
}

// Runs `args` (this program itself when `program` is empty, with the
// libraries beside it; otherwise `program`, with its own build's libraries)
// and returns, once it has ended, the lines it wrote on standard output.
inline std::vector<std::string> outputLines(const std::vector<std::string> &args, const std::string &program = {})
{
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        close(pipefd[1]);
        std::vector<char *> argv{const_cast<char *>(program.empty() ? "/proc/self/exe" : program.c_str())};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        if (program.empty()) {
            useLibrariesBesideMe();
            execv("/proc/self/exe", argv.data());
        } else {
            setenv("LD_LIBRARY_PATH", program.substr(0, program.rfind('/')).c_str(), 1);
            execv(program.c_str(), argv.data());
        }
        _exit(127);
    }
    close(pipefd[1]);
    const std::string out = readChildOutput(pipefd[0], pid);
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t nl; (nl = out.find('\n', from)) != std::string::npos; from = nl + 1)
        lines.push_back(out.substr(from, nl - from));
    return lines;
}

} // namespace qlx::bench
