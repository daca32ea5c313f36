/*
 * Judges a line of world points against limits and tests handed in as HintRules, and returns the
 * faults as readable texts. It knows nothing of levels itself: the callbacks answer for the
 * ground, the buttons and the UI, and an unset callback simply leaves its test out. Callers use it
 * both to report a recorded hint and, by asking whether the list is empty, to filter strokes.
 */
#include "tools/levelcheck/HintRules.h"

#include <fmt/format.h>

#include "Game/Drawing/LinesDrawer.h"

namespace lg::levelcheck {

// Points (0, 0), (3, 4), (3, 6) give 5 + 2 = 7. Fewer than two points give 0.
float StrokeLength(const std::vector<Vec2>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
}

std::vector<std::string> HintLineProblems(const std::vector<Vec2>& points, const HintRules& rules) {
    std::vector<std::string> problems;
    if (points.size() < 2) {
        problems.push_back(fmt::format("hint line has {} point(s); the drawer keeps two or more", points.size()));
        // Nothing else is tested on such a line, so a lone point on blocked ground is reported
        // only for its count.
        return problems;
    }
    // The drawer's own tolerance: a line on a limit counts as within it.
    const float length = StrokeLength(points);
    if (length < rules.minLength - LinesDrawer::kLengthTolerance)
        problems.push_back(fmt::format("hint line is {:.3f} long, shorter than the drawer's minimum {:g}", length,
                                       rules.minLength));
    if (length > rules.maxLength + LinesDrawer::kLengthTolerance)
        problems.push_back(fmt::format("hint line is {:.3f} long, longer than the drawer's maximum {:g}", length,
                                       rules.maxLength));
    // Each flag silences its test after the first hit, so a line crossing a wide obstacle gives
    // one text, not one per point. The two are independent: one point can be named for both.
    bool blockedSeen = false, buttonSeen = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        if (!blockedSeen && rules.isBlocked && rules.isBlocked(p)) {
            blockedSeen = true;
            problems.push_back(fmt::format("hint point {} ({:.2f}, {:.2f}) lies on blocked ground", i, p.x, p.y));
        }
        if (!buttonSeen && rules.buttonAt) {
            std::string button = rules.buttonAt(p);
            if (!button.empty()) {
                buttonSeen = true;
                problems.push_back(
                    fmt::format("hint point {} ({:.2f}, {:.2f}) lies over the button {}", i, p.x, p.y, button));
                // Leaves out the UI test below, which could otherwise name the same spot twice
                // when the first point is over a button.
                continue;
            }
        }
        // Only the press is the UI's: the drawer follows a held pointer over it.
        if (i == 0 && rules.uiAtPress) {
            std::string ui = rules.uiAtPress(p);
            if (!ui.empty())
                problems.push_back(fmt::format(
                    "hint point 0 ({:.2f}, {:.2f}) lies under the UI ({}): the drawer starts no stroke there", p.x,
                    p.y, ui));
        }
    }
    return problems;
}

}  // namespace lg::levelcheck
