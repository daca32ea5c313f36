/*
 * Records drawing as a flat list of commands in call order and works out how large a text is. The
 * Add and clip methods each append a command and draw nothing themselves; rectangles and convex
 * polygons end up as plain triangles through AddTriangles. Text size comes from an installed
 * measurer, or from a rough estimate when there is none. The measurer sits behind a mutex and a
 * separate atomic counter numbers the changes, both shared by the whole process.
 */
#include "Engine/RenderBackend/DrawList.h"

#include <atomic>

#include <mutex>
#include <utility>

namespace lg {

void DrawList::AddRect(const Rect& r, Color c) {
    AddConvex({r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}}, c);
}

void DrawList::AddImage(const std::string& sprite, const Rect& r, Color tint, Rect uv, float rotation,
                        Vec2 pivot, bool grey) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.sprite = sprite;
    c.rect = r;
    c.color = tint;
    c.uv = uv;
    c.rotation = rotation;
    c.pivot = pivot;
    c.grey = grey;
    mCommands.push_back(std::move(c));
}

void DrawList::AddText(const std::string& utf8, const Rect& box, const TextStyle& style) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = utf8;
    c.rect = box;
    c.style = style;
    // The colour is repeated on the command because PaintsNothing judges text by the command's own
    // alpha, not by its style.
    c.color = style.color;
    mCommands.push_back(std::move(c));
}

void DrawList::AddTriangles(std::vector<Vertex> vertices, std::vector<int> indices, const std::string& sprite) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Triangles;
    c.vertices = std::move(vertices);
    c.indices = std::move(indices);
    c.sprite = sprite;
    mCommands.push_back(std::move(c));
}

void DrawList::AddConvex(const std::vector<Vec2>& points, Color color) {
    // Fewer than three points enclose no area, so no command is added.
    if (points.size() < 3) return;
    std::vector<Vertex> v;
    v.reserve(points.size());
    for (Vec2 p : points) v.push_back({p, color, {}});
    std::vector<int> idx;
    // A fan from point 0 gives n - 2 triangles: four points become 0,1,2 and 0,2,3, the six
    // indices over four vertices that AxisQuadAt expects. It covers the outline exactly only when
    // that is convex.
    for (int i = 1; i + 1 < int(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    AddTriangles(std::move(v), std::move(idx));
}

void DrawList::PushClip(const Rect& r) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PushClip;
    c.rect = r;
    mCommands.push_back(std::move(c));
}

void DrawList::PopClip() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::PopClip;
    mCommands.push_back(std::move(c));
}

namespace {
// Function-local, so a measurer installed from another file's static
// initialiser finds them constructed.
std::mutex& MeasurerMutex() {
    static std::mutex m;
    return m;
}
TextMetrics::Measurer& InstalledMeasurer() {
    static TextMetrics::Measurer m;
    return m;
}
}  // namespace

Vec2 TextMetrics::Measure(const TextStyle& style, std::string_view utf8, float wrapWidth) {
    Measurer m;
    {
        // The measurer is copied under the lock and called after it is released, so a slow one
        // does not block others and one that calls SetMeasurer does not deadlock.
        std::lock_guard lock(MeasurerMutex());
        m = InstalledMeasurer();
    }
    if (m) return m(style, utf8, wrapWidth);
    return Estimate(style, utf8);
}

Vec2 TextMetrics::Estimate(const TextStyle& style, std::string_view utf8) {
    // Estimate: half the size per code point, one line per line break.
    int lines = 1, longest = 0, current = 0;
    for (unsigned char ch : utf8) {
        if (ch == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {
            ++current;
        }
    }
    // The last line has no break after it to record its length. At size 20, "abc\nde" gives 3 * 10
    // = 30 wide and 2 * 24 = 48 high; empty text is still one line high.
    longest = std::max(longest, current);
    return {float(longest) * style.size * 0.5f, float(lines) * style.size * 1.2f};
}

namespace {
std::atomic<uint64_t> gMetricsVersion{0};
}

TextMetrics::Measurer TextMetrics::SetMeasurer(Measurer measurer) {
    Changed();
    std::lock_guard lock(MeasurerMutex());
    // The previous measurer goes back to the caller, who can install it again later.
    return std::exchange(InstalledMeasurer(), std::move(measurer));
}

uint64_t TextMetrics::Version() { return gMetricsVersion.load(std::memory_order_relaxed); }
void TextMetrics::Changed() { gMetricsVersion.fetch_add(1, std::memory_order_relaxed); }

}  // namespace lg
