#pragma once
// Owns the world's running tweens and advances each once per frame, after
// the components' updates, by game time or unscaled time.

#include <memory>
#include <vector>

#include "Engine/Core/WorldSystem.h"

namespace lg {

class Object;
class Tween;

class TweenSystem : public WorldSystem {
public:
    ~TweenSystem() override;
    int Order() const override { return 50; }
    void Update() override;

    void Add(std::shared_ptr<Tween> tween);
    /// Kills the running tweens of a target; returns how many.
    int KillTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    void KillAll(bool complete);
    size_t ActiveCount() const;

private:
    std::vector<std::shared_ptr<Tween>> mTweens;
};

}  // namespace lg
