#pragma once
// Polls the input source once per frame, at its start, and keeps the state
// the game reads through Input.

#include <memory>

#include "Engine/Core/WorldSystem.h"
#include "Engine/Input/InputSource.h"
#include "Engine/Input/InputState.h"

namespace lg {

class InputSystem : public WorldSystem {
public:
    int Order() const override { return -100; }
    void BeginFrame() override;

    /// The source to poll; none means no input at all.
    void SetSource(std::shared_ptr<InputSource> source) { mSource = std::move(source); }
    const std::shared_ptr<InputSource>& Source() const { return mSource; }
    const InputState& State() const { return mState; }

private:
    std::shared_ptr<InputSource> mSource;
    InputState mState;
};

/// The current world's input, read by game code.
class Input {
public:
    static const InputState& State();
    static bool PrimaryDown() { return State().primaryDown; }
    static bool PrimaryHeld() { return State().primaryHeld; }
    static bool PrimaryUp() { return State().primaryUp; }
    /// Window pixels, origin top-left, y down.
    static Vec2 PointerPosition() { return State().pointer; }
    /// The pointer in design units (720 x 1280 portrait, origin top-left),
    /// through the current screen's viewport; outside 0..720 / 0..1280 over the bars.
    static Vec2 PointerDesignPosition();
    static int TouchCount() { return int(State().touches.size()); }
    /// The touch at `index` (0 is the first finger down); check TouchCount first.
    static const Touch& GetTouch(int index) { return State().touches.at(size_t(index)); }
    /// Keys by the codes of Engine/Input/KeyCode.h.
    static bool KeyDown(int key) { return State().keysDown.count(key) != 0; }
    static bool KeyHeld(int key) { return State().keysHeld.count(key) != 0; }

    /// The UI-compatibility switch of touch input (on at start): while on, a
    /// touch that begins over a UI graphic belongs to the UI and gesture
    /// readers leave it alone. The UI hears touches either way.
    static bool UICompatibility();
    static void SetUICompatibility(bool on);
};

}  // namespace lg
