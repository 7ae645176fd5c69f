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

} // namespace qlx::bench
