/*
 * Starts a program as a child, gathers its standard output through a pipe and measures when
 * certain words appear, its CPU time at given moments, and its total time, memory and exit code.
 * RunChild alternates between waiting for output and taking samples until the pipe ends, then
 * reaps the child for the final figures. ValueAfter picks numbers out of text, and ResidentMbNow
 * reads the memory of the calling process itself.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "support/Samples.h"

namespace lg::bench {

namespace {

/// The CPU time of a whole process so far (its ended threads included), in
/// milliseconds; negative when it cannot be read.
double ProcessCpuMs(pid_t pid) {
    clockid_t clock;
    timespec t{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &t) != 0) return -1;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::string& readyWord,
                  const std::string& stderrFile, const std::vector<double>& sampleAtMs) {
    ChildRun run;
    int out[2];
    if (argv.empty() || ::pipe(out) != 0) return run;
    // Built before the fork, so the child only makes system calls until execv, which needs the
    // closing null. The pointers refer to the strings of argv.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const char* errPath = stderrFile.empty() ? "/dev/null" : stderrFile.c_str();
        const int err = ::open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // Says that the fork worked; a program that cannot be executed shows up as exit code 127. The
    // parent's write end is closed by now, as read would otherwise never report the end.
    run.started = true;
    char buffer[4096];
    size_t nextSample = 0;
    for (;;) {
        // Wait for output, or until the next sample is due.
        if (nextSample < sampleAtMs.size()) {
            // Times count from just before the fork and should rise, as only the next one is
            // looked at.
            const double left = sampleAtMs[nextSample] - MillisecondsSince(start);
            pollfd wait{out[0], POLLIN, 0};
            if (left > 0) {
                // Rounded up: 0.3 ms cut to 0 would make poll return at once and the loop spin.
                const int ready = ::poll(&wait, 1, int(std::ceil(left)));
                if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
            }
            if (left <= 0) {
                const double wall = MillisecondsSince(start), cpu = ProcessCpuMs(pid);
                if (cpu >= 0) run.samples.push_back({wall, cpu});
                ++nextSample;
                continue;
            }
        }
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, size_t(n));
        // Searches all output so far, so a word split over two reads is still found.
        if (run.readyMs < 0 && !readyWord.empty() && run.output.find(readyWord) != std::string::npos)
            run.readyMs = MillisecondsSince(start);
        if (run.firstMs < 0 && run.output.find("first\n") != std::string::npos) run.firstMs = MillisecondsSince(start);
    }
    ::close(out[0]);
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    run.wallMs = MillisecondsSince(start);
    // A child ended by a signal gets 128 plus its number: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peakResidentMb = double(usage.ru_maxrss) / 1024.0;  // Linux reports kB
    return run;
}

double ValueAfter(const std::string& text, const std::string& key, double fallback) {
    const std::string probe = key + "=";
    // The first match counts, even inside a longer name: key `ms` also finds `cpu_ms=5`. Without a
    // number after the sign the result is 0, not the fallback.
    const size_t at = text.find(probe);
    if (at == std::string::npos) return fallback;
    return std::strtod(text.c_str() + at + probe.size(), nullptr);
}

double ResidentMbNow() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // statm counts pages: 25600 pages of 4096 bytes are 100 MB.
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace lg::bench
