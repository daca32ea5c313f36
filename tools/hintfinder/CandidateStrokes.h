#pragma once
// The strokes the hint finder tries, as waypoints in world units around the
// hero's box: bars over it (level and tilted), a roof with legs, a cup above
// it, walls beside it and ramps over it, each at a grid of places and sizes.
// The list is the same for the same box: the search is deterministic.

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg::hintfinder {

/// The hero's body, in world units.
struct HeroBox {
    float centreX = 0.0f;
    float bottom = 0.0f;  // the feet
    float top = 0.0f;
    float halfWidth = 0.0f;
};

struct Candidate {
    std::string family;  // "bar", "tilted bar", "roof", "cup", "wall", "ramp"
    std::string what;    // its place and size, for the report
    std::vector<Vec2> waypoints;
};

/// Every candidate, in the order they are tried: the plainest shapes first,
/// and within a family the ones closest to the hero.
std::vector<Candidate> CandidateStrokes(const HeroBox& hero);

}  // namespace lg::hintfinder
