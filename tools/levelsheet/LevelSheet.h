#pragma once
// Contact sheets of the Basic levels, drawn by the game's software renderer
// headless: one with every level as it is placed (before the line), one
// with the level's hint just drawn through the pointer input, as the drawer
// keeps it at the release. Each cell is labelled with the level's number
// and title; a level without a template or a hint says so in its label.

#include <string>
#include <vector>

#include "Engine/RenderBackend/RenderDevice.h"

namespace lg {
class World;
}

namespace lg::sheet {

struct LevelSheetOptions {
    int first = 1;
    int last = 80;
    int columns = 10;
    int shrink = 4;  // a 720 x 1280 screen becomes a 180 x 320 thumbnail
};

struct LevelSheets {
    PixelImage start;
    PixelImage hint;
    /// Level numbers without a template, and without a hint that draws a line.
    std::vector<int> missing;
    std::vector<int> noHint;
};

/// The image shrunk by a whole factor, each pixel the mean of its block (the
/// edge blocks that do not fill up are dropped).
PixelImage Shrink(const PixelImage& image, int factor);

/// Starts the game in `world` (no scene loaded yet) at the first level and
/// pictures each level in turn. Empty sheets when start-up fails.
LevelSheets MakeLevelSheets(World& world, const LevelSheetOptions& options);

}  // namespace lg::sheet
