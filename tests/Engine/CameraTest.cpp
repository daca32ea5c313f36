// The camera's mapping between the world and window pixels through the
// letterboxed viewport, and which camera is the main one.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class CameraTest : public WorldTest {
protected:
    Camera* MakeCamera(const char* name, Vec2 at = {}, float rotation = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        o->GetTransform().SetRotation(rotation);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ScreenAndWorldRoundTripAtManyWindowSizes) {
    Camera* camera = MakeCamera("Camera", {1.5f, -2.0f}, 30.0f);
    camera->SetOrthographicSize(5);
    const WindowSize sizes[] = {{720, 1280}, {1080, 1920}, {360, 640}, {1280, 720}, {1000, 1000}, {375, 812}, {2560, 900}};
    const Vec2 worldPoints[] = {{0, 0}, {1.5f, -2}, {-3.2f, 4.7f}, {10, -10}, {0.01f, 0.02f}};
    for (WindowSize size : sizes) {
        GetWorld().System<Screen>().SetWindowSize(size);
        for (Vec2 w : worldPoints) {
            Vec2 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(w));
            EXPECT_NEAR(back.x, w.x, 1e-3f) << size.width << "x" << size.height;
            EXPECT_NEAR(back.y, w.y, 1e-3f) << size.width << "x" << size.height;
        }
        const Viewport& v = Screen::Current();
        for (Vec2 px : {Vec2{0, 0}, Vec2{float(size.width), float(size.height)}, v.content.Center()}) {
            Vec2 again = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(px));
            EXPECT_NEAR(again.x, px.x, 1e-2f);
            EXPECT_NEAR(again.y, px.y, 1e-2f);
        }
    }
}

TEST_F(CameraTest, TheViewFillsTheDesignAreaInsideTheBars) {
    Camera* camera = MakeCamera("Camera", {3, 1});
    camera->SetOrthographicSize(6.4f);
    GetWorld().System<Screen>().SetWindowSize({1280, 720});  // wide: bars left and right
    const Viewport& v = Screen::Current();
    ASSERT_NEAR(v.content.width, 405, 0.5f);
    // The camera's position is the middle of the design area; the view's
    // top edge is the area's top, its left edge the area's left.
    Vec2 centre = camera->WorldToScreenPoint({3, 1});
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
    Vec2 topLeft = camera->WorldToScreenPoint({3 - 3.6f, 1 + 6.4f});
    EXPECT_NEAR(topLeft.x, v.content.x, 1e-2f);
    EXPECT_NEAR(topLeft.y, 0, 1e-2f);
    // Up in the world is up on screen; a click in the bar lies outside the view.
    EXPECT_LT(camera->WorldToScreenPoint({3, 2}).y, centre.y);
    EXPECT_LT(camera->ScreenToWorldPoint({10, 360}).x, 3 - 3.6f);
    EXPECT_NEAR(camera->PixelsPerUnit(), 720.0f / 12.8f, 1e-3f);
    EXPECT_NEAR(camera->ViewSize().x, 7.2f, 1e-4f);
    // Design units skip the window: the same point at every window size.
    Vec2 d = camera->WorldToDesignPoint({3 - 3.6f, 1});
    EXPECT_NEAR(d.x, 0, 1e-3f);
    EXPECT_NEAR(d.y, 640, 1e-3f);
    Vec2 w = camera->DesignToWorldPoint({720, 0});
    EXPECT_NEAR(w.x, 3 + 3.6f, 1e-3f);
    EXPECT_NEAR(w.y, 1 + 6.4f, 1e-3f);
}

TEST_F(CameraTest, TheCameraTurnsWithItsObject) {
    Camera* camera = MakeCamera("Camera", {0, 0}, 90);
    camera->SetOrthographicSize(6.4f);
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
    // Turned a quarter counter-clockwise, the camera's up is the world's -x.
    Vec2 p = camera->WorldToScreenPoint({-1, 0});
    EXPECT_NEAR(p.x, 360, 1e-3f);
    EXPECT_NEAR(p.y, 540, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstActiveCameraFlaggedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* off = MakeCamera("Off");
    off->Owner().SetActive(false);
    Camera* side = MakeCamera("Side");
    side->SetMain(false);
    Camera* disabled = MakeCamera("Disabled");
    disabled->SetEnabled(false);
    Camera* main = MakeCamera("Main");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::Main(), main);
    Destroy(&main->Owner());
    EXPECT_EQ(Camera::Main(), second);
}

}  // namespace
}  // namespace lg::test
