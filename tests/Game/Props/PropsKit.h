#pragma once
// A world with the fixture resources and a fresh data folder (props name the
// level from the player record in their error lines), helpers to place a
// fixture level, finish the line (the EndDraw event) and find objects, and
// CallCounter, a bound-call target that counts its calls.

#include <string>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Template.h"
#include "Framework/Core/EventUtil.h"
#include "support/TempDataDir.h"

namespace lg::test {

class CallCounter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
};

class PropsTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Places a fixture level (tests/fixtures/PropLevels/<name>) in the scene.
    SceneObject* Place(const std::string& name);
    /// Frames of 1/60 s.
    void Step(int n = 1);
    /// What the line drawer sends when it keeps a line.
    static void FinishLine() { EventUtil::SendMessage(GameEventID::EndDraw); }
    /// A descendant of the placed level by path; fails the test when absent.
    SceneObject* Find(const std::string& path) const;
    template <typename T>
    T* Get(const std::string& path) const {
        SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<World> mWorld;
    SceneObject* mLevel = nullptr;
};

}  // namespace lg::test
