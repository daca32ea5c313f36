#pragma once
// A body frozen until the line is drawn: the first rigid body on this object
// or below hangs kinematic while the player draws and turns dynamic on
// EndDraw. Without a body the prop reports it once and stays inert.

#include "Engine/Core/Handle.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Common/LineWaitingProp.h"

namespace lg {

class AwaitStartByRigidbody : public LineWaitingProp {
public:
    Rigidbody2D* Body() const { return body.Get(); }

protected:
    void OnCreate() override;
    void OnLineDrawn() override;

private:
    Handle<Rigidbody2D> body;
};

}  // namespace lg
