/*
 * Turns world-space waypoints into queued pointer input, so a test's stroke goes through the
 * camera's screen mapping. The constructor settles the camera first, because ToScreen dereferences
 * it for each point. Draw appends to the script obtained for the world; the queued frames play as
 * the caller steps that world.
 */
#include "support/StrokeScript.h"

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Template.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokeReplay.h"

namespace lg::test {

StrokeScript::StrokeScript(World& world) : mScript(StrokeReplay::ScriptFor(world)) {
    mCamera = Camera::Main();
    if (!mCamera) {
        SceneObject* object = SceneObject::Create("Main Camera");
        mCamera = object->AddComponent<Camera>();
        mCamera->SetOrthographicSize(kOrthographicSize);
    }
}

Vec2 StrokeScript::ToScreen(Vec2 world) const { return mCamera->WorldToScreenPoint(world); }

int StrokeScript::Frames() const { return int(mScript->Remaining()); }

int StrokeScript::Draw(const std::vector<Vec2>& waypoints, int framesPerLeg) {
    if (waypoints.empty()) return 0;
    // The queue may still hold an earlier stroke, so the result is its growth: 10 frames before
    // and 24 after return 14.
    const size_t before = mScript->Remaining();
    mScript->Press(ToScreen(waypoints.front()));
    for (size_t i = 1; i < waypoints.size(); ++i) mScript->DragTo(ToScreen(waypoints[i]), framesPerLeg);
    mScript->Release();
    return int(mScript->Remaining() - before);
}

LinesDrawer* StrokeScript::MakeDrawer() {
    auto drawer = Resources::Load<Template>("Props/LinesDrawer");
    SceneObject* object = drawer ? drawer->Instantiate(nullptr) : nullptr;
    return object ? object->GetComponent<LinesDrawer>() : nullptr;
}

}  // namespace lg::test
