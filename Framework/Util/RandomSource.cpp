/*
 * Draws numbers from the object's own engine, which both Range overloads advance; from must not be
 * greater than to.
 */
#include "Framework/Util/RandomSource.h"

namespace lg {

RandomSource::RandomSource() : mEngine(std::random_device{}()) {}

int RandomSource::Range(int from, int to) { return std::uniform_int_distribution<int>(from, to)(mEngine); }

float RandomSource::Range(float from, float to) { return std::uniform_real_distribution<float>(from, to)(mEngine); }

}  // namespace lg
