#pragma once
// Input from SDL events, gathered by the window platform between frames.

#include <SDL2/SDL.h>

#include "Engine/Input/InputSource.h"

namespace lg {

class SdlInput : public InputSource {
public:
    /// Records one event; the window size scales touch positions to pixels.
    void Handle(const SDL_Event& e, int windowWidth, int windowHeight);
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
