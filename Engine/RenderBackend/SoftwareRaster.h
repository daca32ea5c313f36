#pragma once
// Triangles drawn straight into 32-bit ARGB pixels: coloured per vertex,
// optionally textured, blended over what is there.
//
// The software device draws its upright quads as copies, which are fast;
// everything turned or shaped (a tumbling rock, a beam, a drawn line's mesh)
// comes here. Rules, so that neighbouring triangles tile without gaps or
// double-blended seams:
// - a pixel is covered when its centre lies inside the triangle;
// - a centre exactly on an edge belongs to the triangle for which that edge
//   is a top or a left edge (never both of two triangles sharing it);
// - the texture is sampled at the nearest texel of the centre's coordinate,
//   clamped to the texture's edge;
// - colour: texel times vertex colour, then alpha blended
//   (dst = src * a + dst * (1 - a));
// - every path works out a pixel from its own centre, never stepping from
//   where the clip starts it: drawn under any clip, a pixel comes out as it
//   does unclipped (a frame redrawn in areas matches the whole drawing).

#include <cstdint>

namespace lg::raster {

/// Pixels 0xAARRGGBB, `pitch` in pixels.
struct Target {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    // Drawing stays inside [x0, x1) x [y0, y1), itself inside the target.
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

struct Texture {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// Position in pixels, colour as bytes, texture coordinates 0..1.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

/// Draws `count / 3` triangles, each three indices into `vertices`; a null
/// or empty `texture` draws vertex colour alone. Indices out of range are skipped.
void DrawTriangles(Target& target, const Texture* texture, const Vertex* vertices, int vertexCount,
                   const int* indices, int count);

/// An upright copy of a texture area onto a rectangle of the target.
struct Blit {
    float x0, y0, x1, y1;          // destination edges in pixels; a pixel whose centre is inside is drawn
    int srcX, srcY, srcW, srcH;    // texture area in texels
    bool flipX = false, flipY = false;
    uint8_t r = 255, g = 255, b = 255, a = 255;  // tint, times each texel
    bool blend = true;             // false: the tinted texels replace what is there
};

/// Draws `blit`: texel for pixel when the sizes match on whole pixels,
/// filtered between the four nearest texels (clamped to the area) when
/// stretched or shifted by part of a pixel.
void DrawBlit(Target& target, const Texture& texture, const Blit& blit);

/// A texture area drawn onto a turned rectangle: `blit`'s destination
/// edges, turned by `degrees` clockwise about (`pivotX`, `pivotY`) (pixels,
/// from its top-left corner). Filtered between the four nearest texels; the
/// edges fade out over half a texel, as the area's texels meet transparent
/// ones, so a turned sprite keeps smooth sides.
void DrawTurned(Target& target, const Texture& texture, const Blit& blit, float degrees, float pivotX, float pivotY);

/// Blends one colour over the pixels [x0, x1) x [y0, y1), within the clip.
void BlendRect(Target& target, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace lg::raster
