#include "Game/Props/Common/TiledSprite.h"

#include <cmath>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(TiledSprite) {
    t.Base<WorldRenderer>();
    t.Field("sprite", &TiledSprite::sprite);
    t.Field("topSprite", &TiledSprite::topSprite);
    t.Field("size", &TiledSprite::size);
    t.Field("tileSize", &TiledSprite::tileSize);
    t.Field("color", &TiledSprite::color);
}

namespace {
// More would be a mistake in the data (a tile far too small); draw nothing then.
constexpr int kMaxTiles = 4096;
}

int TiledSprite::Count(float length, float tile) {
    if (!(length > 0) || !(tile > 0)) return 0;
    // A sliver under a thousandth of a tile is rounding, not a tile.
    return int(std::ceil(length / tile - 1e-3f));
}

int TiledSprite::Columns() const { return Count(size.x, tileSize.x); }
int TiledSprite::Rows() const { return Count(size.y, tileSize.y); }

void TiledSprite::Draw(const RenderView& view, DrawList& out) {
    const int columns = Columns(), rows = Rows();
    if (color.a <= 0 || columns <= 0 || rows <= 0 || columns * rows > kMaxTiles) return;
    const Affine m = view.worldToPixels * GetTransform().LocalToWorld();
    const Vec2 topLeft{-size.x * 0.5f, size.y * 0.5f};
    for (int row = 0; row < rows; ++row) {
        const std::string& image = row == 0 && !topSprite.empty() ? topSprite : sprite;
        if (image.empty()) continue;
        // Edges from the corner, never summed tile by tile, so neighbours share them exactly (no hairline seams).
        float top = topLeft.y - float(row) * tileSize.y;
        float bottom = topLeft.y - std::min(float(row + 1) * tileSize.y, size.y);
        float height = top - bottom;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (int column = 0; column < columns; ++column) {
            float left = topLeft.x + float(column) * tileSize.x;
            float right = topLeft.x + std::min(float(column + 1) * tileSize.x, size.x);
            // A cut tile shows its top-left part; rounding must never carry a coordinate past the image.
            float u1 = std::min(1.0f, (right - left) / tileSize.x), v1 = std::min(1.0f, height / tileSize.y);
            int base = int(vertices.size());
            vertices.push_back({m.Apply({left, top}), color, {0, 0}});
            vertices.push_back({m.Apply({right, top}), color, {u1, 0}});
            vertices.push_back({m.Apply({right, bottom}), color, {u1, v1}});
            vertices.push_back({m.Apply({left, bottom}), color, {0, v1}});
            for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
        }
        out.AddTriangles(std::move(vertices), std::move(indices), image);
    }
}

}  // namespace lg
