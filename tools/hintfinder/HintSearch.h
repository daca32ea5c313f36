#pragma once
// The hint finder's search: candidates in order, each turned into the points
// the drawer would make of it, those that break the hint rules (length,
// blocked ground, buttons) skipped without playing, the rest played one by
// one until one wins or the trial budget is spent.

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "tools/hintfinder/CandidateStrokes.h"
#include "tools/levelcheck/HintRules.h"

namespace lg::hintfinder {

/// Plays a stroke (drawer points) on a fresh attempt of the level; true when it is won.
/// `kept` receives the points of the line the drawer kept, when there was one.
using StrokeTrial = std::function<bool(const std::vector<Vec2>& points, std::vector<Vec2>& kept)>;

struct SearchResult {
    std::optional<Candidate> winner;
    std::vector<Vec2> points;  // the winning line as the drawer kept it
    int tried = 0;             // candidates played
    int skipped = 0;           // candidates that broke the rules, never played
};

/// `toPoints` turns waypoints into drawer points; `maxTrials` bounds the plays.
SearchResult SearchHint(const std::vector<Candidate>& candidates, const levelcheck::HintRules& rules,
                        const std::function<std::vector<Vec2>(const std::vector<Vec2>&)>& toPoints,
                        const StrokeTrial& trial, int maxTrials);

}  // namespace lg::hintfinder
