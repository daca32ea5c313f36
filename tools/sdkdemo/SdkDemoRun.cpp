/*
 * Taps each demo button at its on-screen centre and collects the log lines written while frames
 * run. The caller's step advances the world, so the scripted tap, the ad and late answers progress
 * only through it. Each button has its own capture and frame budget, which keeps one press's lines
 * out of the next.
 */
#include "tools/sdkdemo/SdkDemoRun.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"

namespace lg {

std::vector<DemoPress> PressEveryButton(World& world, const DesktopNativeSdk* sdk, const std::function<void()>& step,
                                        float maxSeconds) {
    std::vector<DemoPress> presses;
    SceneObject* buttons = world.FindObject(kDemoButtonsPath);
    if (!buttons) {
        Log::Error("SDK demo: no buttons at {}", kDemoButtonsPath);
        return presses;
    }
    UIDriver ui(world);
    const int maxFrames = int(maxSeconds / kHeadlessFrameDelta);
    std::vector<SceneObject*> all;
    // Fixes the set and order of presses before any frame runs.
    for (size_t i = 0; i < buttons->ChildCount(); ++i) all.push_back(buttons->Child(i));
    for (SceneObject* button : all) {
        DemoPress press;
        press.button = button->Name();
        if (const Text* label = button->GetComponentInChildren<Text>()) press.label = label->GetText();
        const std::string path = std::string(kDemoButtonsPath) + "/" + button->Name();
        LogCapture capture;
        // A button without a centre is not tapped but still gets an entry.
        if (std::optional<Vec2> center = ui.CenterOf(path)) {
            ui.Script().Tap(*center);
            // One budget shared by both waits: frames spent on the tap shorten the wait for the
            // ad.
            int frames = 0;
            while (ui.Script().Remaining() > 0 && frames++ < maxFrames) step();
            while (sdk && sdk->AdShowing() && frames++ < maxFrames) step();
            // Answers posted to the main thread run in the next frame.
            for (int i = 0; i < 3; ++i) step();
        }
        for (const LogCapture::Line& line : capture.Lines()) press.lines.push_back(line.text);
        presses.push_back(std::move(press));
    }
    return presses;
}

}  // namespace lg
