#include "Engine/RenderBackend/FrameDamage.h"

#include <algorithm>
#include <cmath>

namespace lg {
namespace {

/// Pixels round a bound for filtering and antialiased edges.
constexpr float kMargin = 2.0f;
/// Past this share of the output, drawing it whole costs about the same.
constexpr float kWholeShare = 0.5f;

struct Box {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(Vec2 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void Add(const Rect& r) { Add(r.Min()), Add(r.Max()); }
    bool Empty() const { return x1 < x0; }
    Rect ToRect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

}  // namespace

std::optional<Rect> CommandBounds(const DrawCommand& c, const TextBoundsFn& textBounds) {
    Box box;
    switch (c.kind) {
        case DrawCommand::Kind::Triangles:
            for (const Vertex& v : c.vertices) box.Add(v.position);
            break;
        case DrawCommand::Kind::Image: {
            // A negative size mirrors: the rect runs the other way.
            const Vec2 a = c.rect.Min(), b = c.rect.Max();
            if (c.rotation == 0) {
                box.Add(a), box.Add(b);
                break;
            }
            // Turned about the pivot: within the circle through the farthest corner.
            const Vec2 pivot = a + c.pivot;
            float reach = 0;
            for (Vec2 corner : {a, b, Vec2{a.x, b.y}, Vec2{b.x, a.y}})
                reach = std::max(reach, (corner - pivot).Length());
            box.Add(pivot - Vec2{reach, reach}), box.Add(pivot + Vec2{reach, reach});
            break;
        }
        case DrawCommand::Kind::Text: {
            const std::optional<Rect> drawn = textBounds ? textBounds(c) : std::nullopt;
            if (!drawn) return std::nullopt;
            if (drawn->width <= 0 || drawn->height <= 0) return Rect{};
            box.Add(*drawn);
            break;
        }
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip:
            return std::nullopt;
    }
    if (box.Empty()) return Rect{};
    Rect r = box.ToRect();
    return Rect{r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin};
}

std::optional<Rect> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                WindowSize output, const TextBoundsFn& textBounds) {
    if (before.size() != now.size()) return std::nullopt;
    Box damage;
    // Only what lands on the output counts: a body falling far off screen
    // changes every frame but paints nothing, and taken whole its bound
    // would stretch the area to the output's far corner.
    const Rect screen{0, 0, float(output.width), float(output.height)};
    auto add = [&](const Rect& r) {
        const float x0 = std::max(r.x, screen.x), y0 = std::max(r.y, screen.y);
        const float x1 = std::min(r.x + r.width, screen.width), y1 = std::min(r.y + r.height, screen.height);
        if (x1 > x0 && y1 > y0) damage.Add(Rect{x0, y0, x1 - x0, y1 - y0});
    };
    for (size_t layer = 0; layer < now.size(); ++layer) {
        const auto& a = before[layer].Commands();
        const auto& b = now[layer].Commands();
        if (a.size() != b.size()) return std::nullopt;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i]) continue;
            const std::optional<Rect> was = CommandBounds(a[i], textBounds), is = CommandBounds(b[i], textBounds);
            if (!was || !is) return std::nullopt;
            add(*was);
            add(*is);
        }
    }
    if (damage.Empty()) return Rect{};
    // Whole pixels, within the output.
    const float x0 = std::max(0.0f, std::floor(damage.x0)), y0 = std::max(0.0f, std::floor(damage.y0));
    const float x1 = std::min(float(output.width), std::ceil(damage.x1));
    const float y1 = std::min(float(output.height), std::ceil(damage.y1));
    if (x1 <= x0 || y1 <= y0) return Rect{};
    const Rect area{x0, y0, x1 - x0, y1 - y0};
    if (area.width * area.height > kWholeShare * float(output.width) * float(output.height)) return std::nullopt;
    return area;
}

}  // namespace lg
