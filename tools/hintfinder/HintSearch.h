#pragma once
// The hint finder's search: candidates in order, each turned into the points
// the drawer would make of it, those that break the hint rules (length,
// blocked ground, the press, buttons) skipped without playing, the rest
// played one by one until one wins or the trial budget is spent. A winner can
// be asked to hold drawn a little off, as a player tracing the hint hand
// draws it: the kept line shifted in eight directions must still win often
// enough.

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
    int brittle = 0;           // candidates that won but not drawn off
    int shiftedWon = 0;        // the winner drawn off: how many of the eight won
};

/// How a winner must hold drawn off: `shift` world units in each of the
/// eight directions, at least `minWins` of them winning. 0 wins: not asked.
struct Robustness {
    float shift = 0.15f;
    int minWins = 0;
};

/// The eight directions (east first, then anticlockwise) a line is drawn off in.
std::vector<Vec2> ShiftDirections();
/// `points` moved by `offset`.
std::vector<Vec2> Shifted(const std::vector<Vec2>& points, Vec2 offset);

/// `toPoints` turns waypoints into drawer points; `maxTrials` bounds the
/// candidates played (their shifted plays are not counted).
SearchResult SearchHint(const std::vector<Candidate>& candidates, const levelcheck::HintRules& rules,
                        const std::function<std::vector<Vec2>(const std::vector<Vec2>&)>& toPoints,
                        const StrokeTrial& trial, int maxTrials, Robustness robustness = {});

}  // namespace lg::hintfinder
