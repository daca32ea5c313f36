#pragma once
// Input from a script, one sample per frame: tests, replays and tools drive
// the game through it exactly as a finger would.
//
//   script.Press({100, 400}).DragTo({300, 400}, 20).Release();
//   script.PressKey(Key::Space);

#include <deque>
#include <set>
#include <string>

#include "Engine/Input/InputSource.h"

namespace lg {

class ScriptedInput : public InputSource {
public:
    struct Sample {
        bool held = false;
        Vec2 position;
        std::set<int> keys;  // keys held (Engine/Input/KeyCode.h)
        std::string text;    // UTF-8 typed in this frame
    };

    /// The pointer goes down at `p` (one frame).
    ScriptedInput& Press(Vec2 p);
    /// The held pointer moves to `p` in a straight line over `frames` frames.
    ScriptedInput& DragTo(Vec2 p, int frames);
    /// The pointer stays `frames` frames as it is.
    ScriptedInput& Hold(int frames);
    /// The pointer goes up where it is (one frame).
    ScriptedInput& Release();
    /// A press and release at `p` on consecutive frames.
    ScriptedInput& Tap(Vec2 p);
    /// The key goes down for one frame, then up.
    ScriptedInput& PressKey(int key);
    /// Types UTF-8 text in one frame; the pointer stays as it is.
    ScriptedInput& Type(std::string utf8);
    /// When on, the pointer also reports as one touch while held (began,
    /// moved or stationary, ended), as a finger on a phone would.
    void SetTouchMode(bool on) { mTouchMode = on; }
    /// One raw sample; the next frame uses it.
    ScriptedInput& Push(Sample s);
    /// Frames the script still holds.
    size_t Remaining() const { return mQueue.size(); }
    void Clear() { mQueue.clear(); }

    void Poll(const InputState& previous, InputState& next) override;

private:
    Sample Last() const;
    std::deque<Sample> mQueue;
    Sample mLastQueued{};
    bool mTouchMode = false;
};

}  // namespace lg
