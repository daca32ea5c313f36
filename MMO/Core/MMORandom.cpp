#include "MMO/Core/MMORandom.h"

#include <random>

namespace lg {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void MMORandom::Seed(uint64_t seed) { Engine().seed(seed); }

int MMORandom::Range(int pMin, int pMaxExclusive) {
    if (pMaxExclusive <= pMin) return pMin;
    // Spelled out instead of std::uniform_int_distribution, whose draws differ
    // between standard libraries: a seed gives the same numbers everywhere.
    const uint64_t span = uint64_t(int64_t(pMaxExclusive) - int64_t(pMin));
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw = 0;
    do draw = Engine()();
    while (draw >= limit);
    return int(int64_t(pMin) + int64_t(draw % span));
}

double MMORandom::Unit() { return double(Engine()() >> 11) * 0x1.0p-53; }

}  // namespace lg
