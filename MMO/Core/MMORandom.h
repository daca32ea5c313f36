#pragma once
// The module's one random source: every draw of the module (weighted picks,
// starting values, bonus amounts) comes from here, so a test or a replay
// that seeds it gets the same draws. Seeded from the device at start.
// Main thread only.

#include <cstdint>

namespace lg {

class MMORandom {
public:
    static void Seed(uint64_t seed);
    /// A whole number in [pMin, pMaxExclusive); pMin when the range is empty.
    static int Range(int pMin, int pMaxExclusive);
    /// A number in [0, 1).
    static double Unit();
};

}  // namespace lg
