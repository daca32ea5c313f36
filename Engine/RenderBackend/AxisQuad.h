#pragma once
// Recognises a quad of triangles that is an upright rectangle of one colour
// (a sprite that is not rotated, a filled rect, a tile of a tiled sprite), so
// a device can draw it as a rectangle copy or fill instead of rasterising
// two triangles: on a software renderer that is many times faster. Also the
// size a texture is drawn at, which decides how finely an SVG is rasterised.

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

struct AxisQuad {
    Rect rect;  // pixels, positive size
    /// Texture area in 0..1; a negative width or height mirrors that axis.
    Rect uv;
    Color color;
};

/// The quad made of vertices first..first+3 and indices firstIndex..firstIndex+5
/// (two triangles over exactly those four vertices), when it is an upright
/// rectangle of one colour whose texture coordinates are upright too.
std::optional<AxisQuad> AxisQuadAt(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                                   size_t first, size_t firstIndex);

/// Every quad of the triangles, when the list is nothing but such quads in
/// order (four vertices and six indices each); none otherwise.
bool AxisQuadsOf(const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                 std::vector<AxisQuad>& out);

/// How many pixels the whole texture spans on screen, at most, over the
/// quads: what an SVG is rasterised for.
Vec2 TexturePixels(const std::vector<AxisQuad>& quads);
/// The same for any triangles: the most pixels one texture width and height
/// spans on screen in any of them, whatever their rotation.
Vec2 TexturePixels(const std::vector<Vertex>& vertices, const std::vector<int>& indices);

}  // namespace lg
