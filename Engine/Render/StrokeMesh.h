#pragma once
// Triangles for a stroke through points with a width and a colour at each
// point: round caps at both ends and round joins, so a drawn line looks like
// one smooth stroke. Where a bend allows it the inner side of a join shares
// one vertex, so a translucent line does not darken there.

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

struct StrokePoint {
    Vec2 position;  // pixels
    float width = 1;
    Color color;
};

/// Appends the stroke's triangles. Fewer than two points add nothing;
/// points that all coincide add a round dot.
void BuildStroke(const std::vector<StrokePoint>& points, std::vector<Vertex>& vertices, std::vector<int>& indices);

/// A filled disc as a triangle fan.
void BuildDisc(Vec2 centre, float radius, Color color, std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace lg
