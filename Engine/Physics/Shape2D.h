#pragma once
// One convex piece of a collider in the frame of the body that carries it:
// what one Box2D fixture is made from. Colliders describe themselves as a list
// of these, and the builders here refuse whatever Box2D would abort on (NaN,
// zero sizes, degenerate polygons, edge points on top of each other), so a
// bad template or stroke costs one error line, never the process.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

struct Shape2D {
    /// Stroke: a rounded convex piece of a thick edge: the convex core in
    /// `points` (3..8 corners), `radius` round it.
    enum class Kind : uint8_t { Circle, Polygon, Segment, Stroke };
    /// Box2D's corner limit for one polygon.
    static constexpr int kMaxVertices = 8;

    Kind kind = Kind::Circle;
    uint8_t count = 0;  // points used: 1 circle (its centre), 2 segment, 3..8 polygon and stroke
    float radius = 0;   // circle radius, segment thickness
    std::array<Vec2, kMaxVertices> points{};

    bool operator==(const Shape2D& o) const;
};

namespace shapes {

/// Largest coordinate or size accepted, in metres. Far beyond any level, and
/// well inside what Box2D's broad phase handles.
constexpr float kMaxCoordinate = 1.0e5f;
/// Points closer than this are one point (Box2D's linear slop).
constexpr float kMinDistance = 0.005f;
/// Most points one edge collider or polygon outline may have.
constexpr size_t kMaxPoints = 4096;
/// Box2D's skin round every polygon; an edge thicker than this is built as
/// rounded stroke pieces.
constexpr float kSkin = 0.01f;
/// How far a stroke piece's points may lie from the straight line between
/// its first and last point. Its shape then stays within twice this of the
/// drawn path, inside the outline the line is drawn with.
constexpr float kStrokeTolerance = 0.015f;
/// The longest stroke piece, from its first point to its last, in metres:
/// long enough that a straight stroke is a few pieces (a line wedged between
/// walls costs Box2D's continuous collision per piece and sub-step), short
/// enough that a piece's bounding box stays close to it.
constexpr float kMaxStrokePiece = 2.0f;

bool IsFinite(float v);
bool IsFinite(Vec2 v);
/// Finite and within kMaxCoordinate.
bool InRange(Vec2 v);

/// Each builder returns false and says why in `error` when the shape is refused.
bool Circle(Vec2 centre, float radius, Shape2D& out, std::string& error);
/// A convex polygon from any outline: points closer than kMinDistance are
/// merged, and the convex hull is taken. `hulled` tells whether the hull left
/// out corners that were not collinear (the outline was concave).
bool Polygon(std::span<const Vec2> points, Shape2D& out, std::string& error,
             bool* hulled = nullptr);
/// One segment per pair of neighbouring points, each `radius` thick. Points
/// within kMinDistance of the previous one are skipped; `skipped` counts them.
bool Segments(std::span<const Vec2> points, float radius, std::vector<Shape2D>& out,
              std::string& error, int* skipped = nullptr);

/// A thick edge as few rounded pieces: runs of neighbouring points (each
/// run's last point is the next one's first) that stay within `tolerance`
/// of their chord, at most kMaxStrokePiece long, each the hull of its points
/// rounded by `radius`. The runs are found from the first point on, so
/// points added at the end change only the last piece. Points are skipped
/// as Segments skips them.
bool StrokePieces(std::span<const Vec2> points, float radius, float tolerance,
                  std::vector<Shape2D>& out, std::string& error, int* skipped = nullptr);

}  // namespace shapes
}  // namespace lg
