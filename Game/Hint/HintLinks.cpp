/*
 * Reads the level runner and the line drawer for the hint classes, tolerating the absence of
 * either, so callers need no null checks of their own.
 */
#include "Game/Hint/HintLinks.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/LineRenderer.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg {

std::string HintLinks::NormalizeLevelName(const std::string& name) {
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) return runner->NormalizedName(name);
    // Built once, on the first call without a runner, just to supply the default marker.
    static const BasicLevelLogic defaults;
    return defaults.NormalizedName(name);
}

std::string HintLinks::PlacedLevelName() {
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    SceneObject* level = runner ? runner->levelObject.Get() : nullptr;
    return level ? level->Name() : std::string();
}

std::vector<Vec2> HintLinks::FinishedLinePoints(const EventArg& endDrawPayload) {
    // A payload without a line is not an error: the drawer's first line stands in.
    Line* line = EventArgAs<Line*>(endDrawPayload, nullptr);
    if (!line)
        if (LinesDrawer* drawer = LinesDrawer::Instance()) line = drawer->FirstLine();
    LineRenderer* renderer = line ? line->lineRenderer.Get() : nullptr;
    return renderer ? renderer->WorldPositions() : std::vector<Vec2>{};
}

bool HintLinks::JumpToLevel(int level) {
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    if (!runner) {
        Log::Error("Hint recorder: no level runner to jump to level {}", level);
        return false;
    }
    // True means the jump was handed on, not that a level was placed.
    runner->Skip2Lv(level);
    return true;
}

}  // namespace lg
