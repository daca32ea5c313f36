#include "Engine/Render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(WorldRenderer) { t.Field("order", &WorldRenderer::mOrder); }

int RoundSegments(float radiusPixels, float arcDegrees) {
    // About one segment per 4 pixels of arc, at least one per 30 degrees and
    // at most 128 for a full turn.
    arcDegrees = std::fabs(arcDegrees);
    float arc = std::fabs(radiusPixels) * arcDegrees * kDegToRad;
    int least = std::max(1, int(std::ceil(arcDegrees / 30.0f)));
    int most = std::max(least, int(std::ceil(128.0f * arcDegrees / 360.0f)));
    return std::clamp(int(std::ceil(arc / 4.0f)), least, most);
}

}  // namespace lg
