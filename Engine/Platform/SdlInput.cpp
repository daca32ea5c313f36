/*
 * Gathers SDL events into running state and hands it out as one InputState per frame. Handle
 * updates the pointer, touches, held keys and typed text, and sets separate flags for what went
 * down or up. Poll copies all of it out and then resets the parts that last one frame, so a click
 * that starts and ends between two polls still shows both its edges. The first finger also drives
 * the pointer, as a mouse would.
 */
#include "Engine/Platform/SdlInput.h"

#include <algorithm>

#include "Engine/Input/KeyCode.h"

namespace lg {

// Handle stores SDL key codes unconverted, so the engine's key values must equal SDL's; these
// checks stop the build when one of them differs.
static_assert(Key::Space == SDLK_SPACE && Key::Return == SDLK_RETURN && Key::Escape == SDLK_ESCAPE &&
              Key::Backspace == SDLK_BACKSPACE && Key::Tab == SDLK_TAB && Key::Delete == SDLK_DELETE);
static_assert(Key::A == SDLK_a && Key::Z == SDLK_z && Key::Num0 == SDLK_0 && Key::Num9 == SDLK_9);
static_assert(Key::F1 == SDLK_F1 && Key::F12 == SDLK_F12 && Key::Left == SDLK_LEFT && Key::Right == SDLK_RIGHT &&
              Key::Up == SDLK_UP && Key::Down == SDLK_DOWN && Key::KeypadEnter == SDLK_KP_ENTER);

void SdlInput::Handle(const SDL_Event& e, WindowSize points, WindowSize pixels) {
    int windowWidth = pixels.width, windowHeight = pixels.height;
    // Pixels per window point: 960 points shown on 1920 pixels give 2, so a click at x 100 lands
    // at 200. An empty window uses 1, which avoids a division by zero.
    float sx = points.width > 0 ? float(pixels.width) / float(points.width) : 1.0f;
    float sy = points.height > 0 ? float(pixels.height) / float(points.height) : 1.0f;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
            mPointer = {float(e.motion.x) * sx, float(e.motion.y) * sy};
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mPointer = {float(e.button.x) * sx, float(e.button.y) * sy};
            mHeld = true;
            mWentDown = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mPointer = {float(e.button.x) * sx, float(e.button.y) * sy};
            mHeld = false;
            mWentUp = true;
            break;
        case SDL_WINDOWEVENT:
            // Keys released while another window had the focus never reach us.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mKeysHeld.clear();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window; scale them to pixels.
            Vec2 p{e.tfinger.x * float(windowWidth), e.tfinger.y * float(windowHeight)};
            auto it = std::find_if(mTouches.begin(), mTouches.end(),
                                   [&](const Touch& t) { return t.id == int64_t(e.tfinger.fingerId); });
            // Touches stay in the order they landed, and only the one at the front moves the
            // pointer.
            bool first = mTouches.empty() || (it == mTouches.begin());
            if (e.type == SDL_FINGERDOWN) {
                mTouches.push_back({int64_t(e.tfinger.fingerId), p, TouchPhase::Began});
                // A finger that lands while another is still listed adds a touch but no new press.
                if (mTouches.size() == 1) {
                    mPointer = p;
                    mHeld = true;
                    mWentDown = true;
                }
            } else if (it != mTouches.end()) {
                it->position = p;
                it->phase = e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
                if (first) {
                    mPointer = p;
                    if (e.type == SDL_FINGERUP) {
                        mHeld = false;
                        mWentUp = true;
                    }
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat keeps a key held without counting as another press.
            if (!e.key.repeat) mKeysDown.insert(e.key.keysym.sym);
            mKeysHeld.insert(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            mText += e.text.text;
            break;
        case SDL_KEYUP:
            mKeysHeld.erase(e.key.keysym.sym);
            break;
        default: break;
    }
}

void SdlInput::Poll(const InputState& previous, InputState& next) {
    (void)previous;
    next.pointer = mPointer;
    next.primaryHeld = mHeld;
    next.primaryDown = mWentDown;
    next.primaryUp = mWentUp;
    // Copied before the phases change below, so this frame still sees which touches began, moved
    // or ended.
    next.touches = mTouches;
    next.keysHeld = mKeysHeld;
    next.keysDown = mKeysDown;
    next.text = std::move(mText);
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    mText.clear();
    mWentDown = mWentUp = false;
    mKeysDown.clear();
    // Ended touches are reported once; the rest are stationary until they move.
    std::erase_if(mTouches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : mTouches) t.phase = TouchPhase::Stationary;
}

}  // namespace lg
