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
    static Vec2 PointerPosition() { return State().pointer; }
    static bool KeyDown(int key) { return State().keysDown.count(key) != 0; }
    static bool KeyHeld(int key) { return State().keysHeld.count(key) != 0; }
};

}  // namespace lg
