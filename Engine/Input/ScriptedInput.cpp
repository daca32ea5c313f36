/*
 * Queues pointer, key and text samples and plays them back one per poll. The builder methods
 * derive each new sample from the last one queued, not the last one played, so a whole script can
 * be written ahead. Poll compares the sample with the previous frame's state to find what went
 * down or up.
 */
#include "Engine/Input/ScriptedInput.h"

namespace lg {

// The last sample queued, as later samples start from it (a typed text is
// not carried on, though its sample may still be waiting in the queue).
ScriptedInput::Sample ScriptedInput::Last() const { return mLastQueued; }

ScriptedInput& ScriptedInput::Push(Sample s) {
    mQueue.push_back(s);
    mLastQueued = s;
    return *this;
}

ScriptedInput& ScriptedInput::Press(Vec2 p) { return Push({true, p, Last().keys, {}}); }

ScriptedInput& ScriptedInput::DragTo(Vec2 p, int frames) {
    Sample from = Last();
    // A count below 1 would queue nothing and leave the pointer short of its goal; it becomes a
    // single jump.
    if (frames < 1) frames = 1;
    // Starts at 1 because the starting point is already queued: from x 100 to 300 in 20 frames,
    // the first sample is at 110 and the last at 300.
    for (int i = 1; i <= frames; ++i) Push({true, Vec2::Lerp(from.position, p, float(i) / float(frames)), from.keys, {}});
    return *this;
}

ScriptedInput& ScriptedInput::Hold(int frames) {
    Sample s = Last();
    for (int i = 0; i < frames; ++i) Push(s);
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    Sample s = Last();
    s.held = false;
    return Push(s);
}

ScriptedInput& ScriptedInput::Tap(Vec2 p) { return Press(p).Release(); }

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    Sample s = Last();
    s.text = std::move(utf8);
    Push(s);
    s.text.clear();
    mLastQueued = s;  // the text is typed once, not carried into later samples
    return *this;
}

// Queues two samples, with and without the key; other held keys and the pointer stay as they are.
ScriptedInput& ScriptedInput::PressKey(int key) {
    Sample s = Last();
    s.keys.insert(key);
    Push(s);
    s.keys.erase(key);
    return Push(s);
}

void ScriptedInput::Poll(const InputState& previous, InputState& next) {
    Sample s;
    if (!mQueue.empty()) {
        s = mQueue.front();
        mQueue.pop_front();
    } else {
        // An exhausted script lets go of everything but leaves the pointer in place, so a script
        // ending in a press still yields one release frame.
        s = {false, previous.pointer, {}, {}};
    }
    next.pointer = s.position;
    next.primaryHeld = s.held;
    next.primaryDown = s.held && !previous.primaryHeld;
    next.primaryUp = !s.held && previous.primaryHeld;
    next.touches.clear();
    // The release frame is included, or the touch would vanish without its Ended phase.
    if (mTouchMode && (s.held || next.primaryUp)) {
        TouchPhase phase = next.primaryDown ? TouchPhase::Began
                           : next.primaryUp ? TouchPhase::Ended
                           : s.position == previous.pointer ? TouchPhase::Stationary
                                                            : TouchPhase::Moved;
        next.touches.push_back({0, s.position, phase});
    }
    next.keysHeld = s.keys;
    next.keysDown.clear();
    for (int key : s.keys)
        if (!previous.keysHeld.count(key)) next.keysDown.insert(key);
    next.text = s.text;
}

}  // namespace lg
