#pragma once
// The pixels a frame had drawn up to a see-through fill of the whole output
// (the dim under a screen shown over the level), kept so that the frames
// after it start from a copy of them instead of drawing the level, the bar
// and the dim again: what changed under the dim since (a pulsing button, a
// line swinging) is redrawn in the copy where it changed. The win screen's
// opening and its panel and banner growing are frames drawn whole, over a
// level and a dim that mostly stand still.

#include <cstdint>
#include <vector>

#include "Engine/RenderBackend/DrawList.h"

namespace lg {

/// A command of a frame: the index of its list, its index in it.
struct DrawPosition {
    size_t list = 0;
    size_t index = 0;
    bool operator==(const DrawPosition&) const = default;
    bool operator<(const DrawPosition& o) const { return list != o.list ? list < o.list : index < o.index; }
};

/// Every list's commands up to `at`, it included (the lists before it whole).
using DrawPrefix = std::vector<std::vector<DrawCommand>>;

/// The commands of `lists` up to `at`, it included.
DrawPrefix PrefixOf(const std::vector<DrawList>& lists, DrawPosition at);

struct KeptBase {
    bool valid = false;
    DrawPosition at;
    DrawPrefix prefix;
    /// The texture each command of the prefix drew with (SdlTextureCache::Texture::serial, 0 for none).
    std::vector<std::vector<uint64_t>> textures;
    uint32_t clear = 0;
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // width x height, rows packed
};

}  // namespace lg
