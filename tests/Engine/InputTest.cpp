// Input as the game reads it: scripted keys and touches through the same
// path as the window's, the pointer in design units, and SDL events scaled
// to output pixels.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Render/Viewport.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Puts a scripted source in place of the input system's own. The base SetUp has to run first,
// since it provides the world whose system is changed here. The test keeps its own pointer so that
// it can add events between steps.
class InputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        mScript = std::make_shared<ScriptedInput>();
        GetWorld().System<InputSystem>().SetSource(mScript);
    }
    std::shared_ptr<ScriptedInput> mScript;
};

TEST_F(InputTest, AScriptedKeyIsDownForOneFrame) {
    mScript->PressKey(Key::Space);
    Step();
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
    EXPECT_FALSE(Input::KeyDown(Key::A));
    Step();
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

TEST_F(InputTest, TouchModeReportsTheFingerThroughItsPhases) {
    mScript->SetTouchMode(true);
    // Each call in the chain fills one frame, matching the four phases in the list: press, one
    // frame of holding, one frame of dragging, release.
    mScript->Press({10, 10}).Hold(1).DragTo({20, 10}, 1).Release();
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    // Checked before the next Step, because the release shows only in the frame where the touch
    // ends. In that frame the finger still counts as one touch, and a frame later there is none.
    EXPECT_TRUE(Input::PrimaryUp());
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, PointerInDesignUnitsGoesThroughTheLetterbox) {
    GetWorld().System<Screen>().SetWindowSize({1280, 720});  // design area 405 x 720 from x = 437.5
    // The scale is 405 / 720 = 0.5625. This press lies 202.5 pixels into the area, and 202.5 /
    // 0.5625 = 360; for y, 360 / 0.5625 = 640.
    mScript->Press({437.5f + 202.5f, 360});
    Step();
    Vec2 d = Input::PointerDesignPosition();
    EXPECT_NEAR(d.x, 360, 1e-3f);
    EXPECT_NEAR(d.y, 640, 1e-3f);
    mScript->Press({100, 0});
    Step(2);
    // The position isn't clamped to the design area: (100 - 437.5) / 0.5625 = -600.
    EXPECT_LT(Input::PointerDesignPosition().x, 0) << "over the left bar";
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events it makes up from touches with a special id here. Zero makes this a
    // real mouse.
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(SdlInput, MouseAndTouchReachOutputPixels) {
    // A high-density window: 360 x 640 points drawn as 720 x 1280 pixels.
    SdlInput input;
    // Two pixels to a point in both directions, so a click at (100, 200) in points must arrive as
    // (200, 400).
    const WindowSize points{360, 640}, pixels{720, 1280};
    InputState previous, next;
    input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), points, pixels);
    input.Poll(previous, next);
    EXPECT_TRUE(next.primaryDown);
    EXPECT_EQ(next.pointer, (Vec2{200, 400}));

    // Lets the mouse go before the finger lands. Both events are taken by the same Poll, and the
    // touch list must hold only the finger.
    input.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 200), points, pixels);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, not in points: 0.5 * 720 = 360 and
    // 0.25 * 1280 = 320.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    input.Handle(finger, points, pixels);
    // The last state becomes the previous one before each Poll, as from one frame to the next.
    previous = next;
    input.Poll(previous, next);
    ASSERT_EQ(next.touches.size(), 1u);
    EXPECT_EQ(next.touches[0].position, (Vec2{360, 320}));
    EXPECT_EQ(next.touches[0].phase, TouchPhase::Began);

    // Keys let go while another window had the focus do not stay held.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    input.Handle(key, points, pixels);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(focus, points, pixels);
    previous = next;
    input.Poll(previous, next);
    // The key went down and the focus was lost between two polls. The press is still reported, so
    // a short tap isn't missed, but the key no longer counts as held.
    EXPECT_TRUE(next.keysDown.count(Key::Space));
    EXPECT_FALSE(next.keysHeld.count(Key::Space));
}

}  // namespace
}  // namespace lg::test
