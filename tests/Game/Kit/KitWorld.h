#pragma once
// A world for the hint, character and tool tests: the fixture resources
// first, a fresh data folder (save file and preferences) with a new
// player's record, a clean event bus, a main camera, and a software device
// for pictures.

#include <filesystem>
#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "support/RenderFixture.h"

namespace lg::test {

class KitWorldTest : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A copy of the template at `path` as a root (or under `parent`); fails the test when it does not load.
    SceneObject* Place(const std::string& path, SceneObject* parent = nullptr);
    /// Seconds as frames of 1/60 s.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }
    std::filesystem::path DataDir() const { return mDataDir; }

    Camera* mCamera = nullptr;

private:
    std::filesystem::path mDataDir;
};

}  // namespace lg::test
