#pragma once
// A picture that moves on its own while it shows: the pictures of the intro
// movie's scenes, the rays behind a reward, a bobbing bubble.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace lg {

template <typename T>
class TypeBuilder;

/// From its place the picture moves by `mMove`, scales to `mScale` and
/// turns by `mTurn` degrees over `mSeconds`, after `mDelay`, back and forth
/// for ever when `mYoyo` (else once), and spins `mSpin` degrees a second
/// besides. It starts again from its place each time the picture shows.
class MMOMotion : public Component {
public:
    static void DefineType(TypeBuilder<MMOMotion>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Vec2 mMove{};
    float mScale = 1;
    float mTurn = 0;
    float mSpin = 0;
    float mSeconds = 1;
    float mDelay = 0;
    bool mYoyo = true;

    bool mHomeTaken = false;
    Vec2 mHome{};
    Vec2 mHomeScale{1, 1};
    float mHomeTurn = 0;
};

}  // namespace lg
