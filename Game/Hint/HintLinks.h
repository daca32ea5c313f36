#pragma once
// What the hints need from the level runner and the line drawer, in one
// place: the placed level's name, the finished line, a jump to a level, and
// the copy-name marker of placed levels. The runner and the drawer install
// their answers; until then a link answers nothing.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

class HintLinks {
public:
    /// Text that the engine appends to copies of a template, removed from a level's name.
    static constexpr const char* kCopyNameMarker = "(Clone)";

    /// `name` with every copy-name marker replaced by the blank text.
    static std::string NormalizeLevelName(std::string name);

    /// The placed level object's name ("" when no level is placed).
    static inline std::function<std::string()> PlacedLevelName;
    /// The finished line's points in world coordinates (none when there is no line).
    static inline std::function<std::vector<Vec2>()> FinishedLinePoints;
    /// Jumps to a level number.
    static inline std::function<void(int level)> JumpToLevel;

    /// Forgets every installed link (tests).
    static void Reset();
};

}  // namespace lg
