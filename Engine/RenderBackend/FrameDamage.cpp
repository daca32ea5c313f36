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

namespace {

/// A redrawn area walks every command once more: about this many pixels' worth.
constexpr float kAreaCost = 4096;
/// More areas than this are drawn as their bounds.
constexpr size_t kMaxAreas = 16;

float Area(const Rect& r) { return r.width * r.height; }

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Joins two areas wherever one rectangle over both costs no more to draw
/// than the two apart, until none can be joined. (Areas left overlapping
/// are right too: each is drawn whole, the second over the first.)
void Merge(std::vector<Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size() && !joined; ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const Rect both = Union(areas[i], areas[j]);
                if (Area(both) > Area(areas[i]) + Area(areas[j]) + kAreaCost) continue;
                areas[i] = both;
                areas.erase(areas.begin() + std::ptrdiff_t(j));
                joined = true;
                break;
            }
    }
}

}  // namespace

Rect AreasBounds(const std::vector<Rect>& areas) {
    if (areas.empty()) return Rect{};
    Rect bounds = areas.front();
    for (const Rect& r : areas) bounds = Union(bounds, r);
    return bounds;
}

std::optional<std::vector<Rect>> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                             WindowSize output, const TextBoundsFn& textBounds) {
    if (before.size() != now.size()) return std::nullopt;
    std::vector<Rect> areas;
    // Only what lands on the output counts, in whole pixels: a body falling
    // far off screen changes every frame but paints nothing.
    auto add = [&](const Rect& r) {
        const float x0 = std::max(0.0f, std::floor(r.x)), y0 = std::max(0.0f, std::floor(r.y));
        const float x1 = std::min(float(output.width), std::ceil(r.x + r.width));
        const float y1 = std::min(float(output.height), std::ceil(r.y + r.height));
        if (x1 > x0 && y1 > y0) areas.push_back({x0, y0, x1 - x0, y1 - y0});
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
    Merge(areas);
    if (areas.size() > kMaxAreas) areas = {AreasBounds(areas)};
    float drawn = 0;
    for (const Rect& r : areas) drawn += Area(r);
    // Past this share of the output, drawing it whole costs about the same.
    if (drawn > kWholeShare * float(output.width) * float(output.height)) return std::nullopt;
    return areas;
}

}  // namespace lg
