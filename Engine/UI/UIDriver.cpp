/*
 * Finds an object by path, takes the pixel at its centre, queues input on the script that the
 * InputSystem reads, and runs world frames until that script has nothing left. Taps and typing
 * have therefore been played by the time the calls return.
 */
#include "Engine/UI/UIDriver.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace lg {

UIDriver::UIDriver(World& world) : mWorld(world) {
    InputSystem& input = world.System<InputSystem>();
    // The cast gives null for a missing source or one of another type, and only then is the source
    // replaced. An installed script is shared, including whatever it still has queued.
    mScript = std::dynamic_pointer_cast<ScriptedInput>(input.Source());
    if (!mScript) {
        mScript = std::make_shared<ScriptedInput>();
        input.SetSource(mScript);
    }
}

std::optional<Vec2> UIDriver::CenterOf(std::string_view path) const {
    SceneObject* o = mWorld.FindObject(path);
    if (!o) {
        Log::Error("UIDriver: no object '{}'", path);
        return std::nullopt;
    }
    if (!o->ActiveInHierarchy()) {
        Log::Error("UIDriver: '{}' is not shown", path);
        return std::nullopt;
    }
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) {
        Log::Error("UIDriver: '{}' has no RectTransform", path);
        return std::nullopt;
    }
    // Grids and scroll views place their children in the layout pass.
    mWorld.System<UISystem>().UpdateLayout();
    return rt->PixelCenter();
}

void UIDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld.Frame(kHeadlessFrameDelta);
}

// Also plays out input that a caller queued earlier through Script().
void UIDriver::RunQueued() {
    while (mScript->Remaining() > 0) Step();
}

void UIDriver::TapAt(Vec2 pixel) {
    mScript->Tap(pixel);
    RunQueued();
}

bool UIDriver::Click(std::string_view path) {
    auto center = CenterOf(path);
    if (!center) return false;
    TapAt(*center);
    return true;
}

bool UIDriver::TypeInto(std::string_view path, const std::string& text) {
    // The tap's frames have already run here, so the field can take focus before the text is
    // queued.
    if (!Click(path)) return false;
    mScript->Type(text).PressKey(Key::Return);
    RunQueued();
    return true;
}

}  // namespace lg
