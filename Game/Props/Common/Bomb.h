#pragma once
// A bomb: once the line is drawn it can go off, by its fuse (fuseTime
// seconds after EndDraw, the lit sprite showing meanwhile), by a hard knock
// (a touch at impactSpeed or faster), or by a bound call of Explode. Going
// off places a copy of its explosion template where it stood, in its
// parent, and removes the bomb.

#include <string>

#include "Engine/Template/TemplateRef.h"
#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Props/Common/PropTimers.h"

namespace lg {

class Bomb : public LineWaitingProp {
public:
    Bomb() : mTimers(*this) {}

    TemplateRef explosion;
    float fuseTime = 0;      // seconds after the line is drawn; 0: no fuse
    float impactSpeed = 0;   // metres per second; 0: knocks do nothing
    std::string litSprite;   // shown while the fuse burns; empty: no change

    /// Starts the fuse now (fuseTime seconds; at once when it is 0).
    void LightFuse();
    void Explode();
    bool IsArmed() const { return mArmed; }
    bool IsFuseBurning() const { return mFuseBurning; }

    void OnContactEnter(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnLineDrawn() override;
    void OnDestroy() override;

private:
    PropTimers mTimers;
    bool mArmed = false;
    bool mFuseBurning = false;
    bool mExploded = false;
};

}  // namespace lg
