#pragma once
// Input from SDL events, gathered by the window platform between frames.

#include <SDL2/SDL.h>

#include <set>
#include <vector>

#include "Engine/Input/InputSource.h"
#include "Engine/Platform/Platform.h"

namespace lg {

class SdlInput : public InputSource {
public:
    /// Records one event. Mouse events come in window points and touches in
    /// 0..1 of the window; both are scaled to the output's pixels, which
    /// differ from points on high-density screens.
    void Handle(const SDL_Event& e, WindowSize points, WindowSize pixels);
    void Poll(const InputState& previous, InputState& next) override;

private:
    Vec2 mPointer;
    bool mHeld = false;
    bool mWentDown = false;
    bool mWentUp = false;
    std::vector<Touch> mTouches;
    std::set<int> mKeysHeld;
    std::set<int> mKeysDown;
    std::string mText;
};

}  // namespace lg
