/*
 * Builds each frame's input state from the last one and gives game code access to it through the
 * current world.
 */
#include "Engine/Input/InputSystem.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"

namespace lg {

void InputSystem::BeginFrame() {
    // Held buttons and keys carry over, while presses, releases and text last one frame and are
    // cleared before the source fills them.
    InputState next = mState;
    next.primaryDown = false;
    next.primaryUp = false;
    next.keysDown.clear();
    next.text.clear();
    if (mSource) mSource->Poll(mState, next);
    mState = std::move(next);
}

const InputState& Input::State() {
    // Stands in when there is no world or input system, so the returned reference stays valid.
    static const InputState kNone;
    World* world = World::Current();
    InputSystem* system = world ? world->FindSystem<InputSystem>() : nullptr;
    return system ? system->State() : kNone;
}

Vec2 Input::PointerDesignPosition() { return Screen::Current().PixelsToDesign(PointerPosition()); }

namespace {
bool gUICompatibility = true;
}  // namespace

bool Input::UICompatibility() { return gUICompatibility; }
void Input::SetUICompatibility(bool on) { gUICompatibility = on; }

}  // namespace lg
