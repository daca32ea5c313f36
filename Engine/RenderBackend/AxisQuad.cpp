#include "Engine/RenderBackend/AxisQuad.h"

#include <algorithm>
#include <cmath>

namespace lg {
namespace {

// Far below a pixel: the corners of one upright quad agree to rounding only.
constexpr float kPixelTolerance = 1e-3f;
constexpr float kUvTolerance = 1e-5f;

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

std::optional<AxisQuad> AxisQuadAt(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                   size_t first, size_t firstIndex) {
    if (first + 4 > vertices.size() || firstIndex + 6 > indices.size()) return std::nullopt;
    // Two triangles covering the four corners: every index in range, every corner used.
    bool used[4] = {false, false, false, false};
    for (size_t i = firstIndex; i < firstIndex + 6; ++i) {
        const int local = indices[i] - int(first);
        if (local < 0 || local > 3) return std::nullopt;
        used[local] = true;
    }
    if (!(used[0] && used[1] && used[2] && used[3])) return std::nullopt;

    const Vertex* v = &vertices[first];
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        if (!(v[i].color == v[0].color)) return std::nullopt;
        x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
    }
    if (x1 - x0 <= kPixelTolerance || y1 - y0 <= kPixelTolerance) return std::nullopt;
    // Each corner sits on a corner of the box, two on each side, and the uv
    // follows the sides: one u on the left, one on the right, one v on top,
    // one at the bottom.
    int left = 0, top = 0;
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    bool haveL = false, haveR = false, haveT = false, haveB = false;
    auto agree = [](bool& have, float& slot, float value) {
        if (!have) {
            have = true;
            slot = value;
            return true;
        }
        return Near(slot, value, kUvTolerance);
    };
    for (int i = 0; i < 4; ++i) {
        const bool isLeft = Near(v[i].position.x, x0, kPixelTolerance);
        const bool isRight = Near(v[i].position.x, x1, kPixelTolerance);
        const bool isTop = Near(v[i].position.y, y0, kPixelTolerance);
        const bool isBottom = Near(v[i].position.y, y1, kPixelTolerance);
        if (isLeft == isRight || isTop == isBottom) return std::nullopt;
        left += isLeft;
        top += isTop;
        if (!(isLeft ? agree(haveL, uLeft, v[i].uv.x) : agree(haveR, uRight, v[i].uv.x))) return std::nullopt;
        if (!(isTop ? agree(haveT, vTop, v[i].uv.y) : agree(haveB, vBottom, v[i].uv.y))) return std::nullopt;
    }
    if (left != 2 || top != 2) return std::nullopt;
    return AxisQuad{{x0, y0, x1 - x0, y1 - y0}, {uLeft, vTop, uRight - uLeft, vBottom - vTop}, v[0].color};
}

bool AxisQuadsOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                 std::vector<AxisQuad>& out) {
    out.clear();
    if (vertices.empty() || vertices.size() % 4 != 0 || indices.size() != vertices.size() / 4 * 6) return false;
    for (size_t q = 0; q < vertices.size() / 4; ++q) {
        std::optional<AxisQuad> quad = AxisQuadAt(vertices, indices, q * 4, q * 6);
        if (!quad) {
            out.clear();
            return false;
        }
        out.push_back(*quad);
    }
    return true;
}

namespace {
// A sliver of the texture does not tell its size.
constexpr float kMinUvSpan = 1e-3f;
}  // namespace

Vec2 TexturePixels(const std::vector<AxisQuad>& quads) {
    Vec2 most{0, 0};
    for (const AxisQuad& q : quads) {
        most.x = std::max(most.x, q.rect.width / std::max(std::fabs(q.uv.width), kMinUvSpan));
        most.y = std::max(most.y, q.rect.height / std::max(std::fabs(q.uv.height), kMinUvSpan));
    }
    return most;
}

Vec2 TexturePixels(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    // Each triangle maps texture space onto the screen by one affine map:
    // the lengths its texture axes get on screen are what it needs, however
    // turned. Tiles repeating the texture need one tile's worth, not the
    // whole strip's.
    Vec2 most{0, 0};
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= int(vertices.size())) continue;
        const Vec2 p1 = vertices[size_t(b)].position - vertices[size_t(a)].position;
        const Vec2 p2 = vertices[size_t(c)].position - vertices[size_t(a)].position;
        const Vec2 t1 = vertices[size_t(b)].uv - vertices[size_t(a)].uv;
        const Vec2 t2 = vertices[size_t(c)].uv - vertices[size_t(a)].uv;
        const float det = t1.x * t2.y - t2.x * t1.y;
        if (std::fabs(det) < kMinUvSpan * kMinUvSpan) continue;  // a sliver of the texture
        // Screen offsets per unit of u and of v.
        const Vec2 perU = (p1 * t2.y - p2 * t1.y) * (1.0f / det);
        const Vec2 perV = (p2 * t1.x - p1 * t2.x) * (1.0f / det);
        most.x = std::max(most.x, perU.Length());
        most.y = std::max(most.y, perV.Length());
    }
    return most;
}

}  // namespace lg
