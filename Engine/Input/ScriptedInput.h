#pragma once
// Input from a script, one sample per frame: tests, replays and tools drive
// the game through it exactly as a finger would.
//
//   script.Press({100, 400}).DragTo({300, 400}, 20).Release();

#include <deque>

#include "Engine/Input/InputSource.h"

namespace lg {

class ScriptedInput : public InputSource {
public:
    struct Sample {
        bool held = false;
        Vec2 position;
        std::string text;       // typed in this frame
        std::vector<int> keys;  // went down in this frame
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
    /// Types UTF-8 text in one frame; the pointer stays as it is.
    ScriptedInput& Type(std::string utf8);
    /// Presses a key (Keys::Return, ...) in one frame.
    ScriptedInput& Key(int key);
    /// One raw sample; the next frame uses it.
    ScriptedInput& Push(Sample s);
    /// Frames the script still holds.
    size_t Remaining() const { return mQueue.size(); }
    void Clear() { mQueue.clear(); }

    void Poll(const InputState& previous, InputState& next) override;

private:
    Sample Last() const;
    std::deque<Sample> mQueue;
    Sample mLastQueued;
};

}  // namespace lg
