#pragma once
// A sprite repeated over an area instead of stretched: ground, walls. The
// area `size` (world units, centred on the object) is covered by tiles of
// `tileSize` from its top-left corner; the tiles of the last column and row
// are cut to fit. The top row may use its own sprite (grass over earth).

#include <string>

#include "Engine/Render/WorldRenderer.h"

namespace lg {

class TiledSprite : public WorldRenderer {
public:
    std::string sprite;     // every tile, or every tile below the top row
    std::string topSprite;  // the top row; empty: `sprite`
    Vec2 size{1, 1};
    Vec2 tileSize{1, 1};
    Color color;

    /// Tiles drawn across and down.
    int Columns() const;
    int Rows() const;

    void Draw(const RenderView& view, DrawList& out) override;

private:
    static int Count(float length, float tile);
};

}  // namespace lg
