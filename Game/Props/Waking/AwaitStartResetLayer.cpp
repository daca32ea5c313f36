/*
 * Subscribes to the line at creation and does its one layer change in the callback.
 */
#include "Game/Props/Waking/AwaitStartResetLayer.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(AwaitStartResetLayer) { t.Field("layerType", &AwaitStartResetLayer::layerType); }

void AwaitStartResetLayer::OnCreate() {
    ListenForLine();
}

void AwaitStartResetLayer::OnLineDrawn() {
    // LayerType values are layer indices, so a cast is enough.
    Owner().SetLayer(int(layerType));
}

}  // namespace lg
