/*
 * Turns bodies inside a trigger into ripples on a texture. Trigger callbacks keep the list of
 * touching bodies and queue bumps to the worker, which computes pictures on its own thread;
 * OnUpdate fetches the newest one and uploads it. OnCreate must run first, as it makes the
 * texture, the pixel buffer and the worker, all for the same grid size.
 */
#include "Game/UI/HUD/WaveTexture.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/RenderBackend/DynamicTexture.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "Game/UI/HUD/RippleWorker.h"

namespace lg {
namespace {

// Brings a side into range and reports it: 0 becomes 1, and 5000 becomes 1024.
int32_t CheckedSide(int32_t side, const char* axis, const std::string& owner) {
    if (side >= 1 && side <= WaveTexture::kMaxSide) return side;
    int32_t used = std::clamp<int32_t>(side, 1, WaveTexture::kMaxSide);
    Log::Error("WaveTexture on '{}': SiezVe2.{} is {}; {} is used", owner, axis, side, used);
    return used;
}

}  // namespace

WaveTexture::WaveTexture() = default;
WaveTexture::~WaveTexture() = default;  // the worker stops and joins here at the latest

void WaveTexture::OnCreate() {
    SiezVe2.x = CheckedSide(SiezVe2.x, "x", Owner().Name());
    SiezVe2.y = CheckedSide(SiezVe2.y, "y", Owner().Name());
    waveTexture = DynamicTexture::Create(SiezVe2.x, SiezVe2.y);
    pixels.assign(waveTexture->Pixels().size(), 0);
    if (auto* sprite = GetComponent<SpriteRenderer>()) sprite->SetSprite(waveTexture->Path());
    else if (auto* image = GetComponent<Image>()) image->SetSprite(waveTexture->Path());
    else Log::Warn("WaveTexture on '{}': no SpriteRenderer or Image to show the water on", Owner().Name());
    mWorker = std::make_unique<RippleWorker>(SiezVe2.x, SiezVe2.y);
}

// From here on mWorker is null, which Pop and OnUpdate check before using it.
void WaveTexture::OnDestroy() { mWorker.reset(); }

void WaveTexture::Pop(int x, int y) {
    if (mWorker) mWorker->Pop(x, y);
}

void WaveTexture::CellAt(Vec2 local, int& x, int& y) const {
    // Far-off points stay far off the grid without overflowing an int.
    auto cell = [](float l, int32_t size) {
        // With 64 cells, local 5 gives 0, local 0 gives 32 and local -5 gives 64, one past the
        // last cell; RippleField::Pop skips whatever part of a bump lies off the grid.
        float c = (l / -kHalfExtent * 0.5f + 0.5f) * float(size);
        return int(std::trunc(std::clamp(c, -1e6f, 1e6f)));
    };
    x = cell(local.x, SiezVe2.x);
    y = cell(local.y, SiezVe2.y);
}

SceneObject* WaveTexture::BodyOf(Collider2D& other) {
    // Colliders attached to one rigidbody resolve to the same object, so such a body is listed
    // once.
    if (Rigidbody2D* body = other.AttachedRigidbody()) return &body->Owner();
    return &other.Owner();
}

void WaveTexture::OnTriggerEnter(Collider2D& other) {
    SceneObject* body = BodyOf(other);
    if (std::find(mTouching.begin(), mTouching.end(), body) == mTouching.end()) mTouching.emplace_back(body);
}

void WaveTexture::OnTriggerExit(Collider2D& other) {
    SceneObject* body = BodyOf(other);
    std::erase_if(mTouching, [body](const Handle<SceneObject>& h) { return h.Get() == body; });
}

void WaveTexture::OnTriggerStay(Collider2D& other) {
    // The bump follows the body's own position, not the point of contact.
    Vec2 local = GetTransform().InverseTransformPoint(BodyOf(other)->GetTransform().Position());
    int x = 0, y = 0;
    CellAt(local, x, y);
    Pop(x, y);
}

void WaveTexture::OnUpdate() {
    // A body destroyed inside the trigger leaves without an exit.
    std::erase_if(mTouching, [](const Handle<SceneObject>& h) { return !h; });
    // While nothing touches, no picture is uploaded and the texture keeps its last one; the worker
    // carries on until the water rests.
    if (!IsTouched() || !mWorker) return;
    // The worker's pause follows the frame time, cut to whole milliseconds: a 60 Hz frame of 16.67
    // ms gives 16.
    mWorker->SetSleepMillis(int(Time::UnscaledDelta() * 1000.0f));
    // Buffers of equal size are swapped, so `pixels` returns to the worker and is swept into
    // later; its contents must not be relied on after the next call.
    if (mWorker->TakePixels(pixels) && waveTexture->SetPixels(pixels)) waveTexture->Apply();
}

LG_REGISTER_RECORD(GridSize) {
    r.Field("x", &GridSize::x);
    r.Field("y", &GridSize::y);
}

LG_REGISTER_COMPONENT(WaveTexture) {
    t.Field("SiezVe2", &WaveTexture::SiezVe2);
}

}  // namespace lg
