#pragma once
// Screen-space drawing in pixels (origin top-left, y down): what the world's
// renderers and the UI canvases produce each frame and the render device
// executes in order. Sprites are resource paths; the device loads and caches
// their textures.

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

struct Vertex {
    Vec2 position;  // pixels
    Color color;
    Vec2 uv;  // 0..1 over the sprite, when there is one

    bool operator==(const Vertex&) const = default;
};

struct DrawCommand {
    enum class Kind { Triangles, Image, Text, PushClip, PopClip };
    Kind kind = Kind::Triangles;

    // Triangles: coloured (and textured when `sprite` is set) geometry.
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    std::string sprite;    // Image, Triangles: texture resource path
    Rect rect;             // Image: destination; Text: layout box; PushClip: clip rectangle
    Rect uv{0, 0, 1, 1};   // Image: source area in 0..1 of the texture
    float rotation = 0;    // Image: degrees, clockwise on screen, about `pivot`
    Vec2 pivot;            // Image: pixels from rect's top-left
    Color color;           // Image, Text: tint
    bool grey = false;     // Image: desaturated
    std::string text;      // Text: UTF-8
    TextStyle style;       // Text

    bool operator==(const DrawCommand&) const = default;
};

class DrawList {
public:
    void AddRect(const Rect& r, Color c);
    void AddImage(const std::string& sprite, const Rect& r, Color tint = Color::White(),
                  Rect uv = {0, 0, 1, 1}, float rotation = 0, Vec2 pivot = {}, bool grey = false);
    void AddText(const std::string& utf8, const Rect& box, const TextStyle& style);
    /// Triangles as index triples into `vertices`.
    void AddTriangles(std::vector<Vertex> vertices, std::vector<int> indices, const std::string& sprite = {});
    /// A convex polygon, filled.
    void AddConvex(const std::vector<Vec2>& points, Color c);
    /// Clip rectangles nest; the effective clip is their intersection.
    void PushClip(const Rect& r);
    void PopClip();

    const std::vector<DrawCommand>& Commands() const { return mCommands; }
    void Clear() { mCommands.clear(); }
    bool Empty() const { return mCommands.empty(); }
    /// The same commands: the same pixels.
    bool operator==(const DrawList& o) const { return mCommands == o.mCommands; }

private:
    std::vector<DrawCommand> mCommands;
};

/// Something that adds to the frame's drawing: the world's renderers, each
/// UI canvas. Layers draw in ascending order.
class DrawLayer {
public:
    virtual ~DrawLayer() = default;
    virtual int DrawOrder() const = 0;
    virtual void BuildDrawList(DrawList& out) = 0;
};

}  // namespace lg
