/*
 * Plays through a range of levels in a world with a software render device and collects two
 * contact sheets, one before and one after the hint is drawn. MakeLevelSheets drives the game
 * through Autoplay, captures the screen, reduces it with Shrink and hands it to two SheetGrid
 * objects of the same shape. A level therefore has the same cell on both sheets, also when its
 * template or hint is missing. The device belongs to this function, so the renderer must let go of
 * it before each return that follows its installation.
 */
#include "tools/levelsheet/LevelSheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Viewport.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "tools/spritesheet/TinyFont.h"

namespace lg::sheet {
namespace {

constexpr int kPadding = 6;
constexpr int kLabelHeight = 14;
constexpr uint8_t kPaper[4] = {0xF4, 0xF4, 0xF4, 0xFF};
constexpr uint8_t kInk[4] = {0x20, 0x20, 0x20, 0xFF};
constexpr uint8_t kEmpty[4] = {0xC8, 0xC8, 0xC8, 0xFF};

/// A grid of equal cells, each a picture over a label, on one image.
class SheetGrid {
public:
    SheetGrid(int count, int columns, int cellWidth, int cellHeight)
        : mColumns(std::max(1, columns)), mThumbW(cellWidth), mThumbH(cellHeight) {
        // Rounds up so that a last, partly filled row gets its space: 80 cells in 10 columns make
        // 8 rows, 81 make 9.
        const int rows = (count + mColumns - 1) / mColumns;
        // With fewer cells than columns the sheet is only as wide as the cells it has.
        image.width = std::min(count, mColumns) * CellW();
        image.height = rows * CellH();
        image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
        for (size_t i = 0; i < image.rgba.size(); i += 4) std::copy(kPaper, kPaper + 4, &image.rgba[i]);
    }
    /// Puts `thumb` (or a blank when it is empty) and `label` in cell `index`.
    void Place(int index, const PixelImage& thumb, const std::string& label) {
        // With 10 columns, index 13 is column 3 of row 1. A 180 x 320 thumbnail makes cells of 192
        // x 346, so its picture starts at x 582, y 352.
        const int x0 = (index % mColumns) * CellW() + kPadding;
        const int y0 = (index / mColumns) * CellH() + kPadding;
        for (int y = 0; y < mThumbH; ++y)
            for (int x = 0; x < mThumbW; ++x) {
                // Pixels the thumbnail does not cover keep this grey, so an empty image gives a
                // plain grey cell.
                const uint8_t* from = kEmpty;
                if (x < thumb.width && y < thumb.height) from = &thumb.rgba[(size_t(y) * thumb.width + x) * 4];
                Put(x0 + x, y0 + y, from);
            }
        DrawText(x0, y0 + mThumbH + 4, mThumbW, label, [this](int x, int y) { Put(x, y, kInk); });
    }
    PixelImage image;

private:
    int CellW() const { return mThumbW + 2 * kPadding; }
    int CellH() const { return mThumbH + 2 * kPadding + kLabelHeight; }
    void Put(int x, int y, const uint8_t* rgba) {
        // DrawText chooses which pixels it reports, so the bounds are checked here and anything
        // outside the sheet is dropped.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        std::copy(rgba, rgba + 4, &image.rgba[(size_t(y) * image.width + x) * 4]);
    }
    int mColumns;
    int mThumbW;
    int mThumbH;
};

}  // namespace

PixelImage Shrink(const PixelImage& image, int factor) {
    // Also keeps a factor of zero or less away from the divisions below.
    if (factor <= 1) return image;
    PixelImage out;
    out.width = image.width / factor;
    out.height = image.height / factor;
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum += image.rgba[(size_t(y * factor + dy) * image.width + size_t(x * factor + dx)) * 4 + c];
                // Half the area is added so that the division rounds to nearest: with factor 4 the
                // area is 16, and a sum of 104 (6.5) gives 112 / 16 = 7. A block of all 255 stays
                // 255.
                out.rgba[(size_t(y) * out.width + x) * 4 + c] = uint8_t((sum + area / 2) / area);
            }
    return out;
}

LevelSheets MakeLevelSheets(World& world, const LevelSheetOptions& options) {
    LevelSheets sheets;
    // Both ends are included, so 1 to 80 is 80 levels; a reversed range returns empty sheets.
    const int count = options.last - options.first + 1;
    if (count <= 0) return sheets;
    const WindowSize screen = kDesignResolution;
    world.System<Screen>().SetWindowSize(screen);
    std::unique_ptr<RenderDevice> device = CreateSoftwareRenderDevice(screen);
    if (!device) return sheets;
    RenderSystem& renderer = world.System<RenderSystem>();
    // The renderer gets a bare pointer while the device is owned here, and the world outlives this
    // call. That is why the failure path and the end both set it back to null.
    renderer.SetDevice(device.get());

    Autoplay play(world);
    // Set before StartUp, so the first level is already up when the loop begins and the skip below
    // is needed only from the second on.
    GameController::StartAtLevel(options.first);
    if (!play.StartUp()) {
        renderer.SetDevice(nullptr);
        return sheets;
    }
    const int shrink = std::max(1, options.shrink);
    SheetGrid start(count, options.columns, screen.width / shrink, screen.height / shrink);
    SheetGrid hint(count, options.columns, screen.width / shrink, screen.height / shrink);
    for (int i = 0; i < count; ++i) {
        const int level = options.first + i;
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        if (i > 0 && runner) {
            runner->Skip2Lv(level);
            play.WaitForLevel();
        }
        const std::string label = fmt::format("{} {}", level, play.Title());
        // Tested after the wait, when the skip has had its time to place the level. A missing one
        // still fills its cell on both sheets.
        if (!runner || !runner->levelObject) {
            sheets.missing.push_back(level);
            start.Place(i, {}, fmt::format("{} MISSING", level));
            hint.Place(i, {}, fmt::format("{} MISSING", level));
            continue;
        }
        // Captured before the stroke, and used again on the hint sheet when no line can be drawn.
        const PixelImage placed = Shrink(renderer.Capture(), shrink);
        start.Place(i, placed, label);
        if (play.DrawStroke(play.Hint())) {
            hint.Place(i, Shrink(renderer.Capture(), shrink), label);
        } else {
            sheets.noHint.push_back(level);
            hint.Place(i, placed, fmt::format("{} NO HINT LINE", level));
        }
    }
    renderer.SetDevice(nullptr);
    sheets.start = std::move(start.image);
    sheets.hint = std::move(hint.image);
    return sheets;
}

}  // namespace lg::sheet
