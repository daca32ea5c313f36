#pragma once
// The points the line drawer makes of a stroke, so a stroke can be replayed
// through the input path (StrokeReplay) point for point. A stroke given as a
// few waypoints (a hand-written hint, a test's corner stroke) is traced as a
// slow finger would trace it: the drawer's own spacing rule, applied as the
// pointer creeps along each leg. A stroke that already lies one spacing
// apart (a line the recorder saved) is taken as it is.

#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

struct StrokePath {
    /// Gaps within this share of the spacing count as one spacing.
    static constexpr float kSpacingTolerance = 0.01f;
    /// The traced pointer moves this share of a spacing per step.
    static constexpr float kTraceStep = 0.25f;

    /// True when every gap between neighbours is one spacing.
    static bool IsSpaced(const std::vector<Vec2>& points, float spacing);
    /// The drawer's points for a stroke through `waypoints`.
    static std::vector<Vec2> DrawerPoints(const std::vector<Vec2>& waypoints, float spacing);
};

}  // namespace lg
