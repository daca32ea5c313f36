#pragma once
// An object switched when the line is drawn: with IsActive set, `Component`
// is hidden while the player draws and shown on EndDraw; with it cleared,
// the reverse. Without its object the prop reports it once and stays inert.

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Props/Common/LineWaitingProp.h"

namespace lg {

class AwaitStartByComponent : public LineWaitingProp {
public:
    bool IsActive = true;
    Handle<SceneObject> Component;

protected:
    void OnCreate() override;
    void OnLineDrawn() override;
};

}  // namespace lg
