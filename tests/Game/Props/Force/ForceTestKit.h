#pragma once
// What the force prop tests share: a zone that runs bound calls when a body
// enters it (standing in for the action triggers levels bind props to), a
// holder of bound calls the test fires, and a fixture that loads a level.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/BoundEvent.h"
#include "support/WorldFixture.h"

namespace lg::test {

class ForceTestZone : public Component {
public:
    BoundEvent onEnter;
    int entered = 0;
    void OnTriggerEnter(Collider2D&) override {
        ++entered;
        onEnter.Invoke();
    }
};

class ForceTestCaller : public Component {
public:
    BoundEvent calls;
};

class ForcePropTest : public WorldTest {
protected:
    /// Places the fixture level Force/<name>; fails the test when it does not load.
    SceneObject* LoadLevel(const std::string& name);
    /// The line is finished: what the drawer sends.
    static void SendEndDraw();
    /// Fires the level's ForceTestCaller.
    static void Call(SceneObject& level);

    template <typename T>
    static T* Find(SceneObject& level, const std::string& path) {
        SceneObject* object = level.FindChild(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace lg::test
