#include "Engine/Input/ScriptedInput.h"

namespace lg {

ScriptedInput::Sample ScriptedInput::Last() const {
    Sample s = mQueue.empty() ? mLastQueued : mQueue.back();
    s.text.clear();
    s.keys.clear();
    return s;
}

ScriptedInput& ScriptedInput::Push(Sample s) {
    mQueue.push_back(s);
    // Text and keys belong to their frame; later samples only repeat the pointer.
    mLastQueued = {s.held, s.position, {}, {}};
    return *this;
}

ScriptedInput& ScriptedInput::Type(std::string utf8) {
    Sample s = Last();
    s.text = std::move(utf8);
    s.keys.clear();
    return Push(std::move(s));
}

ScriptedInput& ScriptedInput::Key(int key) {
    Sample s = Last();
    s.text.clear();
    s.keys = {key};
    return Push(std::move(s));
}

ScriptedInput& ScriptedInput::Press(Vec2 p) { return Push({true, p, {}, {}}); }

ScriptedInput& ScriptedInput::DragTo(Vec2 p, int frames) {
    Sample from = Last();
    if (frames < 1) frames = 1;
    for (int i = 1; i <= frames; ++i) Push({true, Vec2::Lerp(from.position, p, float(i) / float(frames)), {}, {}});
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

void ScriptedInput::Poll(const InputState& previous, InputState& next) {
    Sample s;
    if (!mQueue.empty()) {
        s = mQueue.front();
        mQueue.pop_front();
    } else {
        s = {false, previous.pointer, {}, {}};
    }
    next.pointer = s.position;
    next.primaryHeld = s.held;
    next.primaryDown = s.held && !previous.primaryHeld;
    next.primaryUp = !s.held && previous.primaryHeld;
    next.touches.clear();
    next.keysDown.clear();
    next.keysDown.insert(s.keys.begin(), s.keys.end());
    next.text = s.text;
}

}  // namespace lg
