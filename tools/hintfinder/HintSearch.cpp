/*
 * Takes an ordered list of candidate strokes to the first that wins. SearchHint turns waypoints
 * into points, holds them to HintLineProblems and only then calls the trial; a winner's kept line
 * goes through the rules again and, if asked, through the shifted plays. SearchResult gathers the
 * counts on the way, so they stay meaningful when no winner is set.
 */
#include "tools/hintfinder/HintSearch.h"

#include <cmath>
#include <numbers>

namespace lg::hintfinder {

std::vector<Vec2> ShiftDirections() {
    std::vector<Vec2> out;
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees on a unit circle: i = 1 gives about (0.71, 0.71), which a shift of
        // 0.15 makes (0.106, 0.106).
        const float a = float(i) * std::numbers::pi_v<float> / 4;
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

std::vector<Vec2> Shifted(const std::vector<Vec2>& points, Vec2 offset) {
    std::vector<Vec2> out = points;
    for (Vec2& p : out) p = p + offset;
    return out;
}

SearchResult SearchHint(const std::vector<Candidate>& candidates, const levelcheck::HintRules& rules,
                        const std::function<std::vector<Vec2>(const std::vector<Vec2>&)>& toPoints,
                        const StrokeTrial& trial, int maxTrials, Robustness robustness) {
    SearchResult result;
    for (const Candidate& c : candidates) {
        if (result.tried >= maxTrials) break;
        std::vector<Vec2> points = toPoints(c.waypoints);
        if (!levelcheck::HintLineProblems(points, rules).empty()) {
            ++result.skipped;
            continue;
        }
        // Counted before the play, so a lost stroke spends budget while a skipped one costs
        // nothing.
        ++result.tried;
        std::vector<Vec2> kept;
        if (!trial(points, kept)) continue;
        // What was kept is what a replay rebuilds; it is also held to the rules.
        if (kept.empty()) kept = points;
        if (!levelcheck::HintLineProblems(kept, rules).empty()) continue;
        int shiftedWon = 0;
        if (robustness.minWins > 0) {
            std::vector<Vec2> ignored;
            for (Vec2 d : ShiftDirections())
                if (trial(Shifted(kept, d * robustness.shift), ignored)) ++shiftedWon;
            if (shiftedWon < robustness.minWins) {
                ++result.brittle;
                continue;
            }
        }
        result.shiftedWon = shiftedWon;
        result.winner = c;
        result.points = std::move(kept);
        break;
    }
    return result;
}

}  // namespace lg::hintfinder
