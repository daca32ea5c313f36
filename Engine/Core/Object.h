#pragma once
// Base of everything the engine owns and hands out weakly: scene objects and
// components. Each object has a life block shared with its handles; when the
// object dies the block is cleared, so a handle reads as none instead of
// dangling.

#include <memory>

namespace lg {

class Object;

/// Shared between an object and the handles to it. `object` is null once the
/// object is dead (destroyed, or destruction requested).
struct LifeBlock {
    Object* object = nullptr;
};

class Object {
public:
    Object() : mLife(std::make_shared<LifeBlock>(LifeBlock{this})) {}
    virtual ~Object() { mLife->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False from the moment destruction is requested; the memory stays valid
    /// until the end of the frame.
    bool IsAlive() const { return mLife->object != nullptr; }
    const std::shared_ptr<LifeBlock>& Life() const { return mLife; }

protected:
    /// Marks the object dead for every handle. Called by the world when
    /// destruction is requested.
    void MarkDead() { mLife->object = nullptr; }
    friend class World;
    friend class SceneObject;

private:
    std::shared_ptr<LifeBlock> mLife;
};

}  // namespace lg
