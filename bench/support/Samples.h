#pragma once
// Timings gathered one by one (a frame, a load, a start-up) and reported as
// their median, 90th and 99th percentiles and maximum: the targets judge
// the worst case beside the median. Benchmarks hand the figures to Google Benchmark as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace lg::bench {

class Samples {
public:
    void Add(double milliseconds) { mValues.push_back(milliseconds); }
    size_t Count() const { return mValues.size(); }
    bool Empty() const { return mValues.empty(); }
    const std::vector<double>& Values() const { return mValues; }

    double Median() const { return Quantile(0.5); }
    /// The value below which a share `q` (0..1) of the samples lie.
    double Quantile(double q) const {
        if (mValues.empty()) return 0;
        std::vector<double> sorted = mValues;
        std::sort(sorted.begin(), sorted.end());
        const size_t at = std::min(sorted.size() - 1, size_t(q * double(sorted.size() - 1) + 0.5));
        return sorted[at];
    }
    double Max() const { return mValues.empty() ? 0 : *std::max_element(mValues.begin(), mValues.end()); }

    /// Puts "<name>_median_ms", "<name>_p90_ms", "<name>_p99_ms" and
    /// "<name>_max_ms" on the benchmark.
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_median_ms"] = Median();
        state.counters[name + "_p90_ms"] = Quantile(0.9);
        state.counters[name + "_p99_ms"] = Quantile(0.99);
        state.counters[name + "_max_ms"] = Max();
    }

private:
    std::vector<double> mValues;
};

using Clock = std::chrono::steady_clock;

inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The CPU time this thread has used, in milliseconds: unlike the wall
/// clock it does not count the time another process held the core.
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

/// Runs `work` once and returns the CPU time it took, in milliseconds.
template <typename F>
double CpuMs(F&& work) {
    const double start = ThreadCpuMs();
    work();
    return ThreadCpuMs() - start;
}

/// Runs `work` once and returns how long it took, in milliseconds.
template <typename F>
double TimeMs(F&& work) {
    const Clock::time_point start = Clock::now();
    work();
    return MillisecondsSince(start);
}

}  // namespace lg::bench
