/*
 * Gathers stateless helpers for number and fade animations, conversions between world, window and
 * canvas points, curve and angle geometry, and time spent offline. World2UI goes through
 * Screen2UI, and the 2D overloads of the geometry helpers widen their points and use the 3D ones
 * or a shared template. The state kept here is mySequence, the handle of the latest FlyTo, which
 * is emptied when the world shuts down.
 */
#include "Framework/Util/Utilities.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/UnbiasedTime.h"

namespace lg {
namespace {

// Lets a target exactly 45 degrees off the side count as being on that side
// despite rounding.
constexpr float kSideAngleSlack = 1e-3f;
constexpr float kSideAngle = 45.0f;

// Samples a quadratic Bezier curve that center pulls on but that does not generally pass through
// it. From (0,0) to (2,0) with center (1,2) and n = 2, the points are (0,0), (1,1) and (2,0): n
// segments give n + 1 points, both ends included.
template <typename V>
std::optional<std::vector<V>> PathPoints(V start, V end, V center, int n) {
    if (n < 1) {
        Log::Error("GetPathPoints: {} segments asked for; at least 1 is needed", n);
        return std::nullopt;
    }
    std::vector<V> points;
    points.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        float t = math::Clamp01(float(i) / float(n));
        points.push_back(V::Lerp(V::Lerp(start, center, t), V::Lerp(center, end, t), t));
    }
    return points;
}

float AngleFromCosine(double dot, double lengthsSquared) {
    // A zero-length vector has no direction; it counts as angle 0 instead of dividing by zero.
    if (lengthsSquared < 1e-30) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    double c = std::clamp(dot / std::sqrt(lengthsSquared), -1.0, 1.0);
    return float(std::acos(c) * 180.0 / 3.14159265358979323846);
}

/// A point or direction of the 2D scene in the ground plane of a y-up world.
Vec3 OnGround(Vec2 v) { return {v.x, 0.0f, v.y}; }

// The rise-and-fade: legs of half a second around a hold of one.
constexpr float kFlyLegSeconds = 0.5f;
constexpr float kFlyHoldSeconds = 1.0f;

// The sequence of the latest FlyTo must not outlive the world its tweens ran in.
const bool kSequenceReset = [] {
    World::AddShutdownHook([] { Utilities::mySequence = {}; });
    return true;
}();

/// The whole number at or below a counted value, kept inside the int range.
long long WholeAtOrBelow(double value) {
    // Clamped before the cast, as converting an out-of-range double is undefined. Floor goes down
    // for negatives too: -2.5 becomes -3.
    return (long long)std::floor(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

std::string Utilities::NumForShort(int pNum) { return std::to_string(pNum); }

TweenHandle Utilities::SetTextNumAnim(int oldNum, int newNum, Text& uiText, float showTime,
                                      std::string forwardAppendText, std::string backAppendText) {
    // Holds a handle, not the reference, so a text destroyed during the count is skipped.
    auto show = [text = Handle<Text>(&uiText), forwardAppendText, backAppendText](long long n) {
        if (Text* t = text.Get()) t->SetText(forwardAppendText + std::to_string(n) + backAppendText);
    };
    show(oldNum);
    // Counted in double: a float would skip whole numbers above 2^24.
    double from = oldNum, span = double(newNum) - double(oldNum);
    // From 10 to 20, t = 0.55 gives 15.5 and shows 15. The completion step writes newNum itself,
    // so the final text does not depend on rounding.
    return Tweens::Value(0.0f, 1.0f, showTime, [show, from, span](float t) { show(WholeAtOrBelow(from + span * t)); })
        .SetTarget(&uiText)
        .OnComplete([show, newNum] { show(newNum); });
}

void Utilities::PlayParticle(ParticleSystem& particle) {
    // Restart rewinds to time 0, clears what was in flight and plays; the
    // object's activation then finds it playing and starts nothing twice.
    particle.Restart();
    particle.Owner().SetActive(true);
}

// Both moves aim at heights measured from the start, not from each other. With y = 100 and moves
// of 200 and 400, the graphic reaches 300 at 0.5 s, holds until 1.5 s and ends at 500 after 2 s.
// It is not moved back afterwards, so a caller that reuses it must reset its position.
TweenHandle Utilities::RiseAndFade(Graphic& graphic, float moveValue1, float moveValue2) {
    Color c = graphic.GetColor();
    graphic.SetColor({c.r, c.g, c.b, 0});
    Transform& t = graphic.GetTransform();
    float y = t.Position().y;
    TweenHandle sequence = Tweens::NewSequence();
    sequence.SetTarget(&graphic)
        .Append(Tweens::MoveY(t, y + moveValue1, kFlyLegSeconds))
        .Join(Tweens::Fade(graphic, 1, kFlyLegSeconds))
        .AppendInterval(kFlyHoldSeconds)
        .Append(Tweens::MoveY(t, y + moveValue2, kFlyLegSeconds))
        .Join(Tweens::Fade(graphic, 0, kFlyLegSeconds));
    return sequence;
}

void Utilities::FlyTo(Graphic& graphic, float moveValue1, float moveValue2, std::function<void()> Callback) {
    mySequence = RiseAndFade(graphic, moveValue1, moveValue2);
    // Appended after the last leg, so it runs once the graphic has faded out.
    if (Callback) mySequence.AppendCallback(std::move(Callback));
}

// Scales the anchored position by window size over canvas size, counting from the centre, so the
// target must be anchored to the canvas centre. In a 1080 by 1920 window with a 540 by 960 canvas,
// (135, 240) becomes (810, 480). A canvas side of zero maps to the middle of the window on that
// axis.
Vec2 Utilities::UI2Screen(RectTransform& target, RectTransform& canvas) {
    const Viewport& view = Screen::Current();
    Vec2 size = canvas.Size();
    Vec2 anchored = target.AnchoredPosition();
    float w = float(view.window.width), h = float(view.window.height);
    float x = size.x != 0 ? anchored.x / size.x : 0.0f;
    float y = size.y != 0 ? anchored.y / size.y : 0.0f;
    // Window pixels run down, the canvas up.
    return {w * 0.5f + x * w, h * 0.5f - y * h};
}

Vec2 Utilities::Screen2UI(Vec2 screenPos) {
    UIManager* ui = UIManager::Existing();
    Canvas* canvas = ui ? ui->UICanvas() : nullptr;
    RectTransform* rect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
    Vec2 local;
    if (rect && rect->PixelToLocal(screenPos, local)) return local;
    // A root canvas's local space is canvas space, so the answer stands
    // before the screens are built.
    return CanvasSpace::FromPixels(screenPos);
}

Vec2 Utilities::World2UI(Vec2 worldPos) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warn("World2UI: there is no main camera; the point maps to the canvas centre");
        return {};
    }
    return Screen2UI(camera->WorldToScreenPoint(worldPos));
}

std::optional<std::vector<Vec2>> Utilities::GetPathPoints(Vec2 startPos, Vec2 endPos, Vec2 centerPos,
                                                          int needPointNumber) {
    return PathPoints(startPos, endPos, centerPos, needPointNumber);
}

std::optional<std::vector<Vec3>> Utilities::GetPathPoints(Vec3 startPos, Vec3 endPos, Vec3 centerPos,
                                                          int needPointNumber) {
    return PathPoints(startPos, endPos, centerPos, needPointNumber);
}

float Utilities::GetAngle(Vec2 a, Vec2 b) { return GetAngle(Vec3(a), Vec3(b)); }

float Utilities::GetAngle(Vec3 a, Vec3 b) {
    // Multiplied in double, since two squared lengths of 1e20 would overflow a float.
    return AngleFromCosine(double(Vec3::Dot(a, b)), double(a.LengthSquared()) * double(b.LengthSquared()));
}

Vec3 Utilities::RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
    return center + Vec3::Rotate(position - center, axis, angle);
}

DirectionType Utilities::CheckTargetDirForMe(const Transform& self, const Transform& target) {
    // The object's up axis serves as its forward: 2D y becomes z on the ground plane.
    return CheckTargetDirForMe(OnGround(self.Position()), OnGround(self.Up()), OnGround(self.Right()),
                               OnGround(target.Position()));
}

// The sides are tested first, each owning a cone of 45 degrees around its axis; what remains is
// split by the sign of the forward part. With forward (0,0,1) and right (1,0,0), an offset of
// (2,0,1) is 26.6 degrees off the right axis and gives Right, while (1,0,2) is 63.4 degrees off
// and gives Forward.
DirectionType Utilities::CheckTargetDirForMe(Vec3 selfPosition, Vec3 forward, Vec3 right,
                                             Vec3 targetPosition) {
    Vec3 d = targetPosition - selfPosition;
    Vec3 dn = d.Normalized();
    float side = Vec3::Cross(forward, dn).y;
    if (side > 0 && GetAngle(right, d) <= kSideAngle + kSideAngleSlack) return DirectionType::Right;
    if (side < 0 && GetAngle(-right, d) <= kSideAngle + kSideAngleSlack) return DirectionType::Left;
    float ahead = Vec3::Dot(forward, dn);
    if (ahead > 0) return DirectionType::Forward;
    if (ahead < 0) return DirectionType::Back;
    // Reached when neither sign decides, as for a target straight above; Left is the fallback.
    return DirectionType::Left;
}

std::optional<TimeSpan> Utilities::GetOfflineTime(std::string_view lastOfflineTime) {
    std::string error;
    std::optional<PackedDateTime> last = ParsePackedDateTime(lastOfflineTime, &error);
    if (!last) {
        Log::Warn("GetOfflineTime: {}", error);
        return std::nullopt;
    }
    UnbiasedTime* clock = UnbiasedTime::Ins();
    // Offset 0 matches the clock's default, so the result is the same without a world unless
    // timeOffset was changed.
    DateTime now = clock ? clock->Now() : UnbiasedTime::NowWithOffset(0);
    // The stored kind is not consulted, so the stamp must come from the same UTC+8 clock. A stamp
    // later than now gives a negative span, which callers have to expect.
    return now - last->value;
}

LG_REGISTER_ENUM(DirectionType, {{"Left", DirectionType::Left},
                                 {"Right", DirectionType::Right},
                                 {"Forward", DirectionType::Forward},
                                 {"Back", DirectionType::Back}});

}  // namespace lg
