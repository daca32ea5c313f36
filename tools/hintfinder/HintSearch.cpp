#include "tools/hintfinder/HintSearch.h"

namespace lg::hintfinder {

SearchResult SearchHint(const std::vector<Candidate>& candidates, const levelcheck::HintRules& rules,
                        const std::function<std::vector<Vec2>(const std::vector<Vec2>&)>& toPoints,
                        const StrokeTrial& trial, int maxTrials) {
    SearchResult result;
    for (const Candidate& c : candidates) {
        if (result.tried >= maxTrials) break;
        std::vector<Vec2> points = toPoints(c.waypoints);
        if (!levelcheck::HintLineProblems(points, rules).empty()) {
            ++result.skipped;
            continue;
        }
        ++result.tried;
        std::vector<Vec2> kept;
        if (!trial(points, kept)) continue;
        // What was kept is what a replay rebuilds; it is also held to the rules.
        if (kept.empty()) kept = points;
        if (!levelcheck::HintLineProblems(kept, rules).empty()) continue;
        result.winner = c;
        result.points = std::move(kept);
        break;
    }
    return result;
}

}  // namespace lg::hintfinder
