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

/// An alpha the device draws as none (it rounds colours to bytes).
bool Clear(float alpha) { return alpha < 0.5f / 255.0f; }

}  // namespace

bool PaintsNothing(const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Triangles:
            // Each vertex's colour times the texture: no alpha anywhere, no pixel changes.
            return std::all_of(c.vertices.begin(), c.vertices.end(), [](const Vertex& v) { return Clear(v.color.a); });
        case DrawCommand::Kind::Image: return c.sprite.empty() || c.rect.width == 0 || c.rect.height == 0 || Clear(c.color.a);
        case DrawCommand::Kind::Text: return c.text.empty() || Clear(c.color.a);
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip: return false;
    }
    return false;
}

std::optional<Rect> CommandBounds(const DrawCommand& c, const TextBoundsFn& textBounds) {
    if (PaintsNothing(c)) return Rect{};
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
constexpr size_t kMaxAreas = 24;

float Area(const Rect& r) { return r.width * r.height; }

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// Joins two areas wherever one rectangle over both costs no more to draw
/// than the two apart, until none can be joined. (Areas left overlapping
/// are right too: each is drawn whole, the second over the first.)
void Merge(std::vector<Rect>& areas, size_t from = 0) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = from; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size();) {
                const Rect both = Union(areas[i], areas[j]);
                if (Area(both) > Area(areas[i]) + Area(areas[j]) + kAreaCost) {
                    ++j;
                    continue;
                }
                areas[i] = both;
                areas[j] = areas.back();
                areas.pop_back();
                joined = true;
            }
    }
}

/// How far on a command is looked for again where two lists differ.
constexpr size_t kResync = 32;

/// Triangles of a command whose pieces lie apart (a particle system's
/// sparks, drawn as one mesh) count piece by piece up to this many.
constexpr size_t kPiecewiseTriangles = 256;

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
    std::vector<CommandSpan> a, b;
    for (size_t layer = 0; layer < now.size(); ++layer) {
        a.emplace_back(before[layer].Commands());
        b.emplace_back(now[layer].Commands());
    }
    return SpanDamage(a, b, output, textBounds);
}

std::optional<std::vector<Rect>> SpanDamage(const std::vector<CommandSpan>& before, const std::vector<CommandSpan>& now,
                                            WindowSize output, const TextBoundsFn& textBounds,
                                            const std::function<bool(size_t, size_t, size_t)>& changed) {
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
    auto addBounds = [&](const DrawCommand& c) {
        if (PaintsNothing(c)) return true;
        const size_t triangles = c.indices.size() / 3;
        if (c.kind != DrawCommand::Kind::Triangles || triangles < 2 || triangles > kPiecewiseTriangles) {
            const std::optional<Rect> r = CommandBounds(c, textBounds);
            if (r) add(*r);
            return r.has_value();
        }
        // A piece: triangles in a row that share a corner with the one
        // before (a spark's quad); each piece's bound, those near joined.
        const size_t first = areas.size();
        Box box;
        const int* previous = nullptr;
        auto flush = [&] {
            if (box.Empty()) return;
            const Rect r = box.ToRect();
            add(Rect{r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin});
            box = Box{};
        };
        for (size_t t = 0; t < triangles; ++t) {
            const int* corners = &c.indices[3 * t];
            if (previous && std::none_of(corners, corners + 3, [&](int v) { return std::count(previous, previous + 3, v) > 0; }))
                flush();
            previous = corners;
            for (size_t k = 0; k < 3; ++k)
                if (const int v = corners[k]; v >= 0 && size_t(v) < c.vertices.size()) box.Add(c.vertices[size_t(v)].position);
        }
        flush();
        Merge(areas, first);
        return true;
    };
    for (size_t layer = 0; layer < now.size(); ++layer) {
        const CommandSpan a = before[layer], b = now[layer];
        auto equal = [&](size_t ia, size_t ib) { return a[ia] == b[ib] && !(changed && changed(layer, ia, ib)); };
        if (a.size() == b.size()) {
            for (size_t i = 0; i < a.size(); ++i)
                if (!equal(i, i) && (!addBounds(a[i]) || !addBounds(b[i]))) return std::nullopt;
            continue;
        }
        // Commands come and go (a spark burnt out, a screen's part shown,
        // an input blocker and the coins of a claim while a needle moves):
        // the lists are walked together, and where they differ the nearest
        // command of one found again a few places on in the other marks
        // what came or went; otherwise the two count as one changed. Any
        // such pairing keeps the equal commands in their order, so only
        // the unpaired ones change pixels.
        size_t i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            if (equal(i, j)) {
                ++i, ++j;
                continue;
            }
            size_t came = 0, went = 0;
            for (size_t k = 1; k <= kResync && !came && !went; ++k) {
                if (j + k < b.size() && equal(i, j + k)) came = k;
                else if (i + k < a.size() && equal(i + k, j)) went = k;
            }
            if (!came && !went) came = went = 1;
            for (; came > 0; --came, ++j)
                if (!addBounds(b[j])) return std::nullopt;
            for (; went > 0; --went, ++i)
                if (!addBounds(a[i])) return std::nullopt;
        }
        for (; i < a.size(); ++i)
            if (!addBounds(a[i])) return std::nullopt;
        for (; j < b.size(); ++j)
            if (!addBounds(b[j])) return std::nullopt;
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
