/*
 * Turns raw outlines and paths into Shape2D pieces for Box2D. Polygon runs a fixed chain: check
 * the range, weld close points, take the hull, then test corner count and area, with each stage
 * relying on the one before. Segments and StrokePieces share Distinct, which keeps the path's
 * order, and then cut the path into neighbouring pairs or longer runs. A refusal returns false
 * with the reason in `error`; Circle and Polygon leave `out` untouched then, while the two path
 * builders empty it first.
 */
#include "Engine/Physics/Shape2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>

#include <algorithm>

namespace lg {

// These stop the build if the header's limits no longer fit Box2D's. The points array is sized by
// kMaxVertices, so the corner limits must be equal.
static_assert(Shape2D::kMaxVertices == b2_maxPolygonVertices);
static_assert(shapes::kMinDistance >= b2_linearSlop);
static_assert(shapes::kSkin == b2_polygonRadius);

// Compares exactly, and only the points in use. Corner order matters, but Polygon starts at the
// lowest x (then y) and goes counter-clockwise, so one outline given from different starting
// corners yields equal shapes.
bool Shape2D::operator==(const Shape2D& o) const {
    if (kind != o.kind || count != o.count || radius != o.radius) return false;
    for (int i = 0; i < count; ++i)
        if (points[i] != o.points[i]) return false;
    return true;
}

namespace shapes {
namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn at a: (0,0), (1,0),
// (1,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return Vec2::Cross(a - o, b - o);
}

/// Drops points within kMinDistance of one already kept. Sorts the points
/// first, so neighbours in x are neighbours in the list.
std::vector<Vec2> Weld(std::span<const Vec2> points) {
    std::vector<Vec2> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> kept;
    const float min2 = kMinDistance * kMinDistance;
    for (Vec2 p : sorted) {
        bool near = false;
        // Walks back from the newest kept point and stops once the gap in x alone reaches 5 mm, as
        // earlier points lie no nearer in x. With points kept at x = 0 and 1, one at x = 1.003 is
        // measured against the second only.
        for (size_t i = kept.size(); i-- > 0 && p.x - kept[i].x < kMinDistance;)
            if ((p - kept[i]).LengthSquared() < min2) {
                near = true;
                break;
            }
        if (!near) kept.push_back(p);
    }
    return kept;
}

/// Counter-clockwise convex hull of points sorted by x then y. A corner that
/// lies within half the merge distance of the line through its neighbours
/// counts as collinear and is left out, so Box2D sees a strictly convex shape.
std::vector<Vec2> Hull(const std::vector<Vec2>& p) {
    // The cross product is the base times a's height over the line o-b, so a must stand out by
    // more than 2.5 mm. On a 1 m base a 2 mm bump gives 0.002, below 0.0025, and is dropped. Right
    // turns are negative and go too.
    auto keepsTurn = [](Vec2 o, Vec2 a, Vec2 b) {
        float base = (b - o).Length();
        return Cross(o, a, b) > 0.5f * kMinDistance * base;
    };
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    // The first pass, left to right, builds the lower side.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && !keepsTurn(h[k - 2], h[k - 1], p[i])) --k;
        h[k++] = p[i];
    }
    // The second pass comes back along the upper side; t stops it from removing points of the
    // lower one. The list must not be empty, or size() - 1 would wrap; Polygon passes at least
    // three points.
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && !keepsTurn(h[k - 2], h[k - 1], p[i])) --k;
        h[k++] = p[i];
    }
    // The last entry repeats the starting point and is cut off.
    h.resize(k > 0 ? k - 1 : 0);
    return h;
}

// Shoelace formula, positive for counter-clockwise corners. The unit square sums to 2 and returns
// 1.
float Area(const std::vector<Vec2>& h) {
    float twice = 0;
    for (size_t i = 0; i < h.size(); ++i) twice += Vec2::Cross(h[i], h[(i + 1) % h.size()]);
    return 0.5f * twice;
}

// An empty list passes here; the callers' minimum counts catch it.
bool CheckPoints(std::span<const Vec2> points, std::string& error) {
    if (points.size() > kMaxPoints) {
        error = fmt::format("{} points, more than the {} allowed", points.size(), kMaxPoints);
        return false;
    }
    for (size_t i = 0; i < points.size(); ++i)
        if (!InRange(points[i])) {
            error = fmt::format("point {} ({}, {}) is not a finite coordinate within {} m", i,
                                points[i].x, points[i].y, kMaxCoordinate);
            return false;
        }
    return true;
}

}  // namespace

bool IsFinite(float v) {
    return std::isfinite(v);
}
bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool InRange(Vec2 v) {
    return IsFinite(v) && std::fabs(v.x) <= kMaxCoordinate && std::fabs(v.y) <= kMaxCoordinate;
}

bool Circle(Vec2 centre, float radius, Shape2D& out, std::string& error) {
    if (!InRange(centre)) {
        error = fmt::format("centre ({}, {}) is not a finite coordinate within {} m", centre.x,
                            centre.y, kMaxCoordinate);
        return false;
    }
    if (!IsFinite(radius) || radius <= 0 || radius > kMaxCoordinate) {
        error = fmt::format("radius {} must be above 0 and at most {}", radius, kMaxCoordinate);
        return false;
    }
    // Resetting first leaves no points or radius from an earlier use of `out`.
    out = Shape2D{};
    out.kind = Shape2D::Kind::Circle;
    out.count = 1;
    out.points[0] = centre;
    out.radius = radius;
    return true;
}

bool Polygon(std::span<const Vec2> points, Shape2D& out, std::string& error, bool* hulled) {
    if (!CheckPoints(points, error)) return false;
    std::vector<Vec2> welded = Weld(points);
    // Counted after welding: a triangle with two corners 1 mm apart has only 2 left.
    if (welded.size() < 3) {
        error = fmt::format("needs at least 3 distinct corners, has {}", welded.size());
        return false;
    }
    std::vector<Vec2> hull = Hull(welded);
    if (hull.size() < 3) {
        error = "its corners lie on one line";
        return false;
    }
    if (hull.size() > size_t(Shape2D::kMaxVertices)) {
        error = fmt::format("its convex outline has {} corners, more than {}", hull.size(),
                            Shape2D::kMaxVertices);
        return false;
    }
    // Catches tiny shapes that still have three proper corners: a right triangle with 6 mm legs
    // has an area of 0.000018.
    if (Area(hull) < kMinDistance * kMinDistance) {
        error = "it is too thin (area below 0.000025 square metres)";
        return false;
    }
    if (hulled) {
        // Corners dropped for lying on an edge are harmless; any other means
        // the outline was not convex.
        size_t collinear = 0;
        // A square with an extra point midway along a side has 5 welded points, 4 on the hull and
        // 1 collinear, so `hulled` is false. Move that point to the centre and collinear is 0; 5
        // differs from 4, so `hulled` is true.
        for (Vec2 p : welded) {
            bool onHull = std::find(hull.begin(), hull.end(), p) != hull.end();
            if (onHull) continue;
            for (size_t i = 0; i < hull.size(); ++i) {
                Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
                if (std::fabs(Cross(a, b, p)) <= 0.5f * kMinDistance * (b - a).Length()) {
                    ++collinear;
                    break;
                }
            }
        }
        *hulled = welded.size() != hull.size() + collinear;
    }
    out = Shape2D{};
    out.kind = Shape2D::Kind::Polygon;
    out.count = uint8_t(hull.size());
    std::copy(hull.begin(), hull.end(), out.points.begin());
    return true;
}

namespace {

/// The points with those within kMinDistance of the previous kept one left out.
bool Distinct(std::span<const Vec2> points, float radius, std::vector<Vec2>& kept, std::string& error,
              int* skipped) {
    kept.clear();
    if (!CheckPoints(points, error)) return false;
    if (!IsFinite(radius) || radius < 0 || radius > kMaxCoordinate) {
        error = fmt::format("edge radius {} must be from 0 to {}", radius, kMaxCoordinate);
        return false;
    }
    const float min2 = kMinDistance * kMinDistance;
    // Compares with the last kept point only, so a path may cross itself or end where it began
    // without losing points.
    for (Vec2 p : points)
        if (kept.empty() || (p - kept.back()).LengthSquared() >= min2) kept.push_back(p);
    // Set before the count test, so it is filled in even when too few points remain.
    if (skipped) *skipped = int(points.size() - kept.size());
    if (kept.size() < 2) {
        error = fmt::format("needs at least 2 distinct points, has {}", kept.size());
        return false;
    }
    return true;
}

// Clamping t measures a point beyond an end to that end: for a = (0,0), b = (1,0), p = (1.5,0) the
// distance is 0.5, not 0. Where a and b coincide, t is 0 and the distance is to a.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = ab.LengthSquared();
    const float t = length2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

/// Whether every point strictly between `first` and `last` lies within `tolerance` of their chord.
bool NearChord(const std::vector<Vec2>& p, size_t first, size_t last, float tolerance) {
    // Neighbouring indices leave nothing to test, so a run of two points passes.
    for (size_t i = first + 1; i < last; ++i)
        if (DistanceToSegment(p[i], p[first], p[last]) > tolerance) return false;
    return true;
}

}  // namespace

bool Segments(std::span<const Vec2> points, float radius, std::vector<Shape2D>& out,
              std::string& error, int* skipped) {
    out.clear();
    std::vector<Vec2> kept;
    if (!Distinct(points, radius, kept, error, skipped)) return false;
    for (size_t i = 1; i < kept.size(); ++i) {
        Shape2D s;
        s.kind = Shape2D::Kind::Segment;
        s.count = 2;
        s.points[0] = kept[i - 1];
        s.points[1] = kept[i];
        s.radius = radius;
        out.push_back(s);
    }
    return true;
}

namespace {

/// The rounded convex piece round points[first..last]: the hull of the
/// points, or, when that is not a polygon of at most kMaxVertices corners
/// (points on one line, a long run), a thin box along the chord as wide as
/// the points stray from it.
Shape2D StrokePiece(const std::vector<Vec2>& points, size_t first, size_t last, float radius) {
    Shape2D piece;
    std::string ignored;
    const std::span<const Vec2> run(points.data() + first, last - first + 1);
    // Polygon writes `piece` only on success, so after a refusal the box below starts from a
    // default shape.
    if (run.size() >= 3 && Polygon(run, piece, ignored)) {
        piece.kind = Shape2D::Kind::Stroke;
        piece.radius = radius;
        return piece;
    }
    const Vec2 a = points[first], b = points[last];
    const Vec2 along = (b - a).Normalized();
    const Vec2 normal{-along.y, along.x};
    float stray = 0;
    for (Vec2 p : run) stray = std::max(stray, std::fabs(Vec2::Dot(p - a, normal)));
    // A straight run has no width, so it gets 5 mm to each side. With radius 0.05 the rounding is
    // then 0.045, and 0.005 + 0.045 gives the full 0.05 across the path.
    const Vec2 side = normal * std::max(stray, kMinDistance);
    piece.kind = Shape2D::Kind::Stroke;
    piece.count = 4;
    // Counter-clockwise, the same winding that Hull produces.
    piece.points[0] = a - side;
    piece.points[1] = b - side;
    piece.points[2] = b + side;
    piece.points[3] = a + side;
    // The box's own half-width stands in for that much of the radius.
    piece.radius = radius - kMinDistance;
    return piece;
}

}  // namespace

bool StrokePieces(std::span<const Vec2> points, float radius, float tolerance,
                  std::vector<Shape2D>& out, std::string& error, int* skipped) {
    out.clear();
    std::vector<Vec2> kept;
    if (!Distinct(points, radius, kept, error, skipped)) return false;
    const float longest2 = kMaxStrokePiece * kMaxStrokePiece;
    // Takes the longest run it can from each start. Points at x = 0, 1, 2, 3 on a line give the
    // pieces 0..2 and 2..3, as 3 m is over the 2 m limit. A run has at least two points, so a
    // single longer gap still becomes one piece and the loop moves on.
    for (size_t first = 0; first + 1 < kept.size();) {
        size_t last = first + 1;
        while (last + 1 < kept.size() && (kept[last + 1] - kept[first]).LengthSquared() <= longest2 &&
               NearChord(kept, first, last + 1, tolerance))
            ++last;
        out.push_back(StrokePiece(kept, first, last, radius));
        first = last;
    }
    return true;
}

}  // namespace shapes
}  // namespace lg
