/*
 * Clips ears off a ring of point indices until three remain or a full round finds nothing to clip.
 * The ring is put in counter-clockwise order first, because the ear and containment tests both
 * rely on that sign.
 */
#include "Engine/Render/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace lg {
namespace {

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += Vec2::Cross(p[j], p[i]);
    return a * 0.5f;
}

// Holds only for a counter-clockwise a, b, c; a point on an edge counts as inside and so blocks
// the ear.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<int> out;
    int n = int(polygon.size());
    if (n < 3) return out;
    std::vector<int> ring(static_cast<size_t>(n));
    // Work counter-clockwise.
    bool ccw = SignedArea(polygon) >= 0;
    // A clockwise square becomes 3, 2, 1, 0; the entries still index the caller's polygon.
    for (int i = 0; i < n; ++i) ring[size_t(i)] = ccw ? i : n - 1 - i;

    size_t i = 0, misses = 0;
    while (ring.size() > 3 && misses < ring.size()) {
        size_t m = ring.size();
        int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
        Vec2 a = polygon[size_t(ia)], b = polygon[size_t(ib)], c = polygon[size_t(ic)];
        float turn = Vec2::Cross(b - a, c - b);
        // The tolerance grows with the squared distance from a to c, as the cross product does. A
        // point repeating its neighbour has turn 0 and is dropped here too.
        bool straight = std::fabs(turn) <= 1e-9f * std::max(1.0f, (c - a).LengthSquared());
        bool ear = !straight && turn > 0;
        for (size_t k = 0; ear && k < m; ++k) {
            int ik = ring[k];
            if (ik == ia || ik == ib || ik == ic) continue;
            if (InTriangle(polygon[size_t(ik)], a, b, c)) ear = false;
        }
        if (ear || straight) {  // a point on a straight edge goes without a triangle
            if (ear) out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + long(i % m));
            // After the erase, i already names the next point, unless the last one was removed.
            if (i >= ring.size()) i = 0;
            misses = 0;
        } else {
            i = (i + 1) % m;
            ++misses;  // a full round without an ear: the polygon crosses itself
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace lg
