#pragma once
// One level's hint: the level object's (normalised) name and the recorded
// solution line, in world coordinates and in drawing order.

#include <string>
#include <vector>

#include "Engine/Core/Vec3.h"

namespace lg {

struct LvTipCfg {
    std::string LvName;
    std::vector<Vec3> linePoints;
};

}  // namespace lg
