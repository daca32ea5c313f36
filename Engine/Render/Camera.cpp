/*
 * Finds the main camera and converts between world, design and screen coordinates.
 * WorldToDesignMatrix is the base: WorldToScreenMatrix adds the viewport's scale and offset, and
 * the point helpers apply it or its inverse for the current screen.
 */
#include "Engine/Render/Camera.h"

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {
// Keeps a zero or negative orthographic size from dividing by zero or flipping the view.
constexpr float kMinSize = 1e-4f;
}

LG_REGISTER_COMPONENT(Camera) {
    t.Field("orthographicSize", &Camera::mOrthographicSize);
    t.Field("backgroundColor", &Camera::mBackgroundColor);
    t.Field("main", &Camera::mMain);
    t.Field("depth", &Camera::mDepth);
}

namespace {
/// The last answer of Camera::Main and what it held for: asked several
/// times a frame, it walked the whole tree each time.
struct MainMemo {
    const World* world = nullptr;
    uint64_t runnable = 0;
    uint64_t flags = 0;
    Handle<Camera> camera;
    bool valid = false;
};
MainMemo gMain;
uint64_t gMainFlags = 0;  // grows with every SetMain
}  // namespace

// The memo is also dropped when its handle was set but no longer gives a camera. Among several
// main cameras the first active and enabled one in FindAll's order wins; mDepth plays no part.
Camera* Camera::Main() {
    World* world = World::Current();
    if (!world) return nullptr;
    // Which camera is main changes only with the tree, activation, enabling or a main flag.
    if (gMain.valid && gMain.world == world && gMain.runnable == SceneObject::RunnableVersion() &&
        gMain.flags == gMainFlags && (gMain.camera.Get() != nullptr) == gMain.camera.WasSet())
        return gMain.camera.Get();
    std::vector<Camera*> cameras;
    world->FindAll(cameras);
    Camera* found = nullptr;
    for (Camera* c : cameras)
        if (c->mMain && c->IsActiveAndEnabled()) {
            found = c;
            break;
        }
    gMain = {world, SceneObject::RunnableVersion(), gMainFlags, Handle<Camera>(found), true};
    return found;
}

void Camera::SetMain(bool main) {
    mMain = main;
    // Without this, Main could go on returning the camera remembered under the old flags.
    ++gMainFlags;
}

void Camera::SetOrthographicSize(float size) { mOrthographicSize = size; }

Vec2 Camera::ViewSize() const {
    const Viewport& view = Screen::Current();
    // The orthographic size is half the visible height: size 5 on a 1080 by 1920 design gives 10
    // high and 5.625 wide.
    float height = 2.0f * std::max(mOrthographicSize, kMinSize);
    return {height * float(view.design.width) / float(std::max(view.design.height, 1)), height};
}

Affine Camera::WorldToDesignMatrix(const Viewport& view) const {
    const Transform& t = GetTransform();
    // Scale is fixed at 1, so scaling the camera's object does not zoom the view.
    Affine toCamera = Affine::Trs(t.Position(), t.Rotation(), {1, 1}).Inverse();
    // Design units per world unit; design y points down.
    float k = float(view.design.height) / (2.0f * std::max(mOrthographicSize, kMinSize));
    // With size 5 and a design height of 1920, k is 192: the camera's position maps to y 960, and
    // a point one unit above an unrotated camera to 768.
    Affine toDesign{k, 0, 0, -k, float(view.design.width) * 0.5f, float(view.design.height) * 0.5f};
    return toDesign * toCamera;
}

Affine Camera::WorldToScreenMatrix(const Viewport& view) const {
    Affine toPixels{view.scale, 0, 0, view.scale, view.content.x, view.content.y};
    return toPixels * WorldToDesignMatrix(view);
}

Vec2 Camera::WorldToDesignPoint(Vec2 world) const { return WorldToDesignMatrix(Screen::Current()).Apply(world); }

Vec2 Camera::DesignToWorldPoint(Vec2 design) const {
    return WorldToDesignMatrix(Screen::Current()).Inverse().Apply(design);
}

float Camera::PixelsPerUnit(const Viewport& view) const {
    return view.scale * float(view.design.height) / (2.0f * std::max(mOrthographicSize, kMinSize));
}

}  // namespace lg
