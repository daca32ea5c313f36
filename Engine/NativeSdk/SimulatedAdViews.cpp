/*
 * Builds the simulated ads as UI objects under one root canvas, found again by its name. OpenPanel
 * lays out a full-screen ad and starts its SimulatedAdPanel, which counts down frame by frame; the
 * countdown's end and the close button both lead to End, which destroys the ad and reports whether
 * it ran to completion. The banner and the native box have no logic of their own: they stay until
 * the caller passes their handle to Remove.
 */
#include "Engine/NativeSdk/SimulatedAdViews.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace lg {
namespace {

// Above every canvas of the game.
constexpr int kSortingOrder = 30000;
constexpr Color kBackdrop{0.04f, 0.05f, 0.09f, 0.94f};
constexpr Color kPanel{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color kAccent{0.98f, 0.72f, 0.16f, 1.0f};
constexpr Color kInk{0.12f, 0.13f, 0.18f, 1.0f};
constexpr Color kBar{0.16f, 0.18f, 0.26f, 0.96f};
constexpr Color kNativeBox{0.22f, 0.45f, 0.78f, 0.92f};

// Anchors are fractions of the parent and sizeDelta adds to the span between them: {0,0} to {1,1}
// with a zero delta fills the parent, while equal anchors make sizeDelta the size itself.
RectTransform* AddRect(SceneObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
                       Vec2 position = {}) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* AddImage(RectTransform* rect, Color color, bool catchesPointer) {
    auto* image = rect->Owner().AddComponent<Image>();
    image->SetColor(color);
    image->SetCatchesPointer(catchesPointer);
    return image;
}

Text* AddText(SceneObject* parent, const char* name, const std::string& text, float size, Color color, Vec2 position,
              Vec2 box, bool bold = false) {
    RectTransform* rect = AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, box, position);
    auto* label = rect->Owner().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetWrap(true);
    return label;
}

/// The overlay canvas of the current world, made on first use and kept across scenes.
SceneObject* Root() {
    World* world = World::Current();
    if (!world) return nullptr;
    // Looked up each time rather than cached, so a new current world gets its own root. Without a
    // world the callers show nothing and return null.
    if (SceneObject* found = world->FindObject(SimulatedAdViews::kRootName)) return found;
    SceneObject* root = SceneObject::Create(SimulatedAdViews::kRootName);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
    world->KeepAcrossScenes(root);
    return root;
}

// Replaces each "{0}": "{0} of {0}" with 5 gives "5 of 5". The number holds no brace, so resuming
// one character on cannot match it again.
std::string Fill(const std::string& pattern, int seconds) {
    std::string out = pattern;
    // A plain replacement: these texts are data and never a format string.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + 1))
        out.replace(at, 3, std::to_string(seconds));
    return out;
}

}  // namespace

// ---------------------------------------------------------------- the panel

void SimulatedAdPanel::Begin(float seconds, std::string countdownText, EndFn onEnd) {
    mRemaining = seconds;
    mCountdownText = std::move(countdownText);
    mOnEnd = std::move(onEnd);
    // The label is found by path, so it must exist before Begin, under the names OpenPanel gives
    // it. Without it the countdown still runs, only unseen.
    if (SceneObject* label = Owner().FindChild("Panel/Countdown")) mCountdown = label->GetComponent<Text>();
    ShowCountdown();
}

void SimulatedAdPanel::ShowCountdown() {
    // Rounds up, so 4.2 seconds left reads 5 and the last second reads 1 until the end.
    if (Text* label = mCountdown.Get()) label->SetText(Fill(mCountdownText, int(std::ceil(std::max(mRemaining, 0.0f)))));
}

void SimulatedAdPanel::OnUpdate() {
    if (mEnded) return;
    // Unscaled time, so the game's time scale neither stretches nor stops an ad.
    mRemaining -= Time::UnscaledDelta();
    // A microsecond of slack, so 30 frames of 1/60 s are exactly half a second.
    if (mRemaining <= 1e-6f) {
        mRemaining = 0;
        End(true);
        return;
    }
    ShowCountdown();
}

// Does nothing once the ad has ended, so a late press cannot report a second result.
void SimulatedAdPanel::Close() {
    if (!mEnded) End(false);
}

// The order matters. mEnded goes first, so neither OnUpdate nor Close can end the ad twice. The
// callback is moved to a local before Destroy, and no member is touched afterwards, so the call
// does not depend on this component still being alive.
void SimulatedAdPanel::End(bool completed) {
    mEnded = true;
    EndFn onEnd = std::move(mOnEnd);
    lg::Destroy(&Owner());
    if (onEnd) onEnd(completed);
}

// ---------------------------------------------------------------- the views

namespace SimulatedAdViews {

// Returns null without a world, and then onEnd is never called, so the caller must report that
// case itself.
SimulatedAdPanel* OpenPanel(const char* name, const PanelTexts& texts, float seconds, SimulatedAdPanel::EndFn onEnd) {
    SceneObject* root = Root();
    if (!root) return nullptr;
    RectTransform* cover = AddRect(root, name, {0, 0}, {1, 1}, {0, 0});
    AddImage(cover, kBackdrop, true);  // the game under the ad takes no touches
    RectTransform* panel = AddRect(&cover->Owner(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 820});
    AddImage(panel, kPanel, true);
    SceneObject* p = &panel->Owner();
    AddImage(AddRect(p, "Stripe", {0, 1}, {1, 1}, {0, 24}, {0, -12}), kAccent, false);
    AddText(p, "Title", texts.title, 52, kInk, {0, 300}, {540, 80}, true);
    AddText(p, "Body", texts.body, 34, kInk, {0, 80}, {520, 240});
    AddText(p, "Countdown", texts.countdown, 40, kInk, {0, -150}, {520, 70}, true);
    RectTransform* close = AddRect(p, kCloseName, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 96}, {0, -300});
    AddImage(close, kAccent, true);
    auto* button = close->Owner().AddComponent<Button>();
    AddText(&close->Owner(), "Label", texts.close, 38, kInk, {0, 0}, {280, 80}, true);

    auto* ad = cover->Owner().AddComponent<SimulatedAdPanel>();
    // The listener holds a handle, not the raw pointer, so a press after the panel is gone finds
    // null.
    button->AddListener([handle = Handle<SimulatedAdPanel>(ad)] {
        if (SimulatedAdPanel* live = handle.Get()) live->Close();
    });
    ad->Begin(seconds, texts.countdown, std::move(onEnd));
    return ad;
}

SceneObject* ShowBanner(bool top, const std::string& label) {
    SceneObject* root = Root();
    if (!root) return nullptr;
    const float y = top ? 1.0f : 0.0f;
    // Both anchors share one y, so the bar spans the full width. The offset is half the height of
    // 110, which keeps the whole bar inside its edge.
    RectTransform* bar = AddRect(root, kBannerName, {0, y}, {1, y}, {0, 110}, {0, top ? -55.0f : 55.0f});
    AddImage(bar, kBar, false);
    RectTransform* text = AddRect(&bar->Owner(), "Label", {0, 0}, {1, 1}, {0, 0});
    auto* t = text->Owner().AddComponent<Text>();
    t->SetText(label);
    t->SetFontSize(34);
    t->SetColor(Color::White());
    return &bar->Owner();
}

SceneObject* ShowNativeBox(Rect pixels, const std::string& label) {
    SceneObject* root = Root();
    if (!root) return nullptr;
    const Viewport& view = Screen::Current();
    const Vec2 centre = CanvasSpace::FromPixels({pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f}, view);
    // Pixels become canvas units: 300 pixels at a scale of 1.5 are 200 units. This is worked out
    // once, so the box does not follow later viewport changes.
    const Vec2 size{pixels.width / view.scale, pixels.height / view.scale};
    RectTransform* box = AddRect(root, kNativeName, {0.5f, 0.5f}, {0.5f, 0.5f}, size, centre);
    AddImage(box, kNativeBox, false);
    RectTransform* text = AddRect(&box->Owner(), "Label", {0, 0}, {1, 1}, {-16, -16});
    auto* t = text->Owner().AddComponent<Text>();
    t->SetText(label);
    t->SetFontSize(30);
    t->SetBestFit(true);
    t->SetBestFitRange(10, 30);
    t->SetColor(Color::White());
    return &box->Owner();
}

// A view that is already gone is ignored, so removing twice does no harm.
void Remove(const Handle<SceneObject>& view) {
    if (SceneObject* live = view.Get()) lg::Destroy(live);
}

}  // namespace SimulatedAdViews
}  // namespace lg
