#pragma once
// The waiting spinner that covers the screens while a request runs (an
// invitation code being checked): its image turns about z at mRotateSpeed
// degrees per second of real time.

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Transform;

class MMOUIWaiting : public MMOUIBase {
public:
    static void DefineType(TypeBuilder<MMOUIWaiting>& t);

protected:
    void OnUpdate() override;

private:
    float mRotateSpeed = -270.0f;
    Handle<SceneObject> mTsfLoading;
};

}  // namespace lg
