#include "Engine/Render/StrokeMesh.h"

#include <cmath>

#include "Engine/Render/WorldRenderer.h"

namespace lg {
namespace {

constexpr float kSamePoint = 1e-3f;

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

int Add(std::vector<Vertex>& v, Vec2 p, Color c) {
    v.push_back({p, c, {}});
    return int(v.size()) - 1;
}

/// Triangles from `centre` to an arc around `around` of radius `r`, from
/// direction `from` to direction `to` turning by `sweep` radians. The arc's
/// ends are exactly around + from * r and around + to * r, the corners of
/// the quads beside it, so no crack opens along the shared edges.
void Fan(Vec2 centre, Vec2 around, float r, Vec2 from, Vec2 to, float sweep, Color c, std::vector<Vertex>& v,
         std::vector<int>& idx) {
    if (std::fabs(sweep) < 1e-4f || r <= 0) return;
    int segments = RoundSegments(r, std::fabs(sweep) * kRadToDeg);
    int hub = Add(v, centre, c);
    float start = std::atan2(from.y, from.x);
    int prev = Add(v, around + from * r, c);
    for (int k = 1; k <= segments; ++k) {
        float a = start + sweep * float(k) / float(segments);
        Vec2 at = k == segments ? around + to * r : around + Vec2{std::cos(a), std::sin(a)} * r;
        int next = Add(v, at, c);
        idx.insert(idx.end(), {hub, prev, next});
        prev = next;
    }
}

}  // namespace

void BuildDisc(Vec2 centre, float radius, Color color, std::vector<Vertex>& vertices, std::vector<int>& indices) {
    Fan(centre, centre, radius, {1, 0}, {1, 0}, 2 * kPi, color, vertices, indices);
}

void BuildStroke(const std::vector<StrokePoint>& input, std::vector<Vertex>& v, std::vector<int>& idx) {
    if (input.size() < 2) return;
    std::vector<StrokePoint> p;
    p.reserve(input.size());
    for (const StrokePoint& s : input)
        if (p.empty() || Vec2::Distance(p.back().position, s.position) > kSamePoint) p.push_back(s);
    if (p.size() == 1) {
        BuildDisc(p[0].position, p[0].width * 0.5f, p[0].color, v, idx);
        return;
    }
    size_t n = p.size();
    std::vector<Vec2> dir(n - 1);
    std::vector<float> len(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 d = p[i + 1].position - p[i].position;
        len[i] = d.Length();
        dir[i] = d / len[i];
    }
    // Each segment's quad runs from a start pair to an end pair of vertices
    // (left, right of the direction); joins decide where they lie.
    std::vector<Vec2> startL(n - 1), startR(n - 1), endL(n - 1), endR(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec2 nrm = Perp(dir[i]);
        float h0 = p[i].width * 0.5f, h1 = p[i + 1].width * 0.5f;
        startL[i] = p[i].position + nrm * h0;
        startR[i] = p[i].position - nrm * h0;
        endL[i] = p[i + 1].position + nrm * h1;
        endR[i] = p[i + 1].position - nrm * h1;
    }

    // Round caps. Each fans out from one end of its diameter, so the
    // diameter stays one edge, shared whole with the quad beside it: a hub
    // in its middle would meet the quad in a T and leave pinholes.
    {
        Vec2 nrm = Perp(dir[0]);
        float h = p[0].width * 0.5f;
        Fan(p[0].position + nrm * h, p[0].position, h, nrm, -nrm, Vec2::Cross(nrm, -dir[0]) > 0 ? kPi : -kPi,
            p[0].color, v, idx);
        Vec2 nl = Perp(dir[n - 2]);
        h = p[n - 1].width * 0.5f;
        Fan(p[n - 1].position - nl * h, p[n - 1].position, h, -nl, nl, Vec2::Cross(-nl, dir[n - 2]) > 0 ? kPi : -kPi,
            p[n - 1].color, v, idx);
    }

    // Joins.
    for (size_t i = 1; i + 1 < n; ++i) {
        Vec2 n0 = Perp(dir[i - 1]), n1 = Perp(dir[i]);
        float cross = Vec2::Cross(dir[i - 1], dir[i]);
        float dot = Vec2::Dot(dir[i - 1], dir[i]);
        if (std::fabs(cross) < 1e-5f && dot > 0) {  // straight on: the quads meet edge to edge
            continue;
        }
        float outer = cross > 0 ? -1.0f : 1.0f;  // the side the bend opens to
        float h = p[i].width * 0.5f;
        Vec2 at = p[i].position;
        Vec2 centre = at;
        Vec2 mid = (n0 + n1).Normalized();
        float cosHalf = Vec2::Dot(mid, n1);
        if (cosHalf > 0.05f) {
            Vec2 miter = at - mid * (outer * h / cosHalf);  // where the inner edges cross
            Vec2 off = miter - at;
            if (std::fabs(Vec2::Dot(off, dir[i - 1])) <= 0.5f * len[i - 1] &&
                std::fabs(Vec2::Dot(off, dir[i])) <= 0.5f * len[i]) {
                centre = miter;
                (outer > 0 ? endR[i - 1] : endL[i - 1]) = miter;
                (outer > 0 ? startR[i] : startL[i]) = miter;
            }
        }
        Vec2 from = n0 * outer, to = n1 * outer;
        float sweep = std::atan2(Vec2::Cross(from, to), Vec2::Dot(from, to));
        Fan(centre, at, h, from, to, sweep, p[i].color, v, idx);
    }

    for (size_t i = 0; i + 1 < n; ++i) {
        int a = Add(v, startL[i], p[i].color), b = Add(v, startR[i], p[i].color);
        int c = Add(v, endR[i], p[i + 1].color), d = Add(v, endL[i], p[i + 1].color);
        idx.insert(idx.end(), {a, b, c, a, c, d});
    }
}

}  // namespace lg
