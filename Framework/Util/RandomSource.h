#pragma once
// A random source of its own for each user that draws at random (a coin
// flight's spread, a level past the last one), seeded from the device. Tests
// seed it, so they check exact, repeatable outcomes instead of ranges.

#include <cstdint>
#include <random>

namespace lg {

class RandomSource {
public:
    /// Seeded from the device.
    RandomSource();
    explicit RandomSource(uint32_t seed) : mEngine(seed) {}

    void Seed(uint32_t seed) { mEngine.seed(seed); }
    /// Uniform in [from, to], both included.
    int Range(int from, int to);
    /// Uniform in [from, to).
    float Range(float from, float to);

private:
    std::mt19937 mEngine;
};

}  // namespace lg
