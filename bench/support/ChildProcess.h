#pragma once
// Runs a program as a child process and measures it from the outside: the
// wall time until its output first contains a word (its "ready" signal,
// and an earlier "first" mark when it writes one), the wall time to its exit, the CPU time it used (user and
// system, from wait4) and its peak resident size. It can also read the
// child's CPU clock while it runs, to time a steady stretch of its life.

#include <string>
#include <vector>

namespace lg::bench {

/// The child's CPU time (every thread, those that ended included) at a
/// wall time since its start.
struct CpuSample {
    double wallMs = 0;
    double cpuMs = 0;
};

struct ChildRun {
    bool started = false;
    int exitCode = -1;
    double readyMs = -1;  // -1: the word never came
    double firstMs = -1;  // until "first", when the output has it
    double wallMs = 0;
    double cpuMs = 0;
    double peakResidentMb = 0;
    std::string output;  // what it wrote on its standard output
    std::vector<CpuSample> samples;  // at the times asked for that it lived to
};

/// Runs argv[0] with the arguments; its standard error goes to `stderrFile`
/// (empty: discarded). `readyWord` empty: no ready time is taken.
/// `sampleAtMs`: wall times since the start (ascending) at which its CPU
/// clock is read.
ChildRun RunChild(const std::vector<std::string>& argv, const std::string& readyWord = "",
                  const std::string& stderrFile = "", const std::vector<double>& sampleAtMs = {});

/// The number after "key=" in text, or `fallback`.
double ValueAfter(const std::string& text, const std::string& key, double fallback = -1);

/// This process's resident size now, in MB (Linux /proc).
double ResidentMbNow();

}  // namespace lg::bench
