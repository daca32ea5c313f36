#include "Framework/Input/RayCasterInput.h"

namespace lg {

void RayCasterInput::CastMouseRay(Vec2 screenPoint, float maxDistance, LayerMask layerMask) {
    RaycastHit3D current = mCaster.Raycast(mCaster.ScreenPointToRay(screenPoint), maxDistance, layerMask);
    const RaycastHit3D previous = previousCollider;
    // Stored first: a subscriber may cast again or reset from its handler.
    previousCollider = current;
    if (!current.collider) {
        if (previous.HasCollider()) OnRayExit.Invoke(previous);
    } else if (current.collider == previous.collider) {
        OnRayStay.Invoke(current);
    } else {
        if (previous.HasCollider()) OnRayExit.Invoke(previous);
        OnRayEnter.Invoke(current);
    }
}

}  // namespace lg
