/*
 * Draws the careless win rate of each level as a bar chart into an image, with family bands,
 * limits and block means. DrawDifficultyCurve first fixes the scale from the highest rate, then
 * places everything through the two mappings yOf and xOf. It paints from back to front, and a
 * later shape covers an earlier one: bands, grid, bars, limit lines, means, then the base line.
 * Canvas clips at the image's edge, so shapes reaching beyond it are cut off.
 */
#include "tools/levelstats/DifficultyCurve.h"

#include <algorithm>
#include <cmath>

#include "tools/spritesheet/TinyFont.h"

namespace lg::levelstats {
namespace {

// The picture's grid, in pixels.
constexpr int kBarWidth = 14;
constexpr int kLeft = 70, kRight = 20, kTop = 110, kPlotHeight = 360, kBottom = 80;
// The rows are 22 pixels apart above the plot, which kTop has to leave room for.
constexpr int kLabelRows = 3;  // family names take turns on three rows, so neighbours never overlap
constexpr int kTextScale = 2;
constexpr double kMinTop = 0.5;  // the rate axis reaches at least 50 %

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kBackground{255, 255, 255}, kBand{240, 243, 247}, kGrid{210, 214, 220}, kInk{43, 45, 66},
    kLimit{214, 40, 57}, kMean{43, 45, 66};
// One colour per family, in campaign order.
constexpr Rgb kFamilyColours[] = {{6, 214, 160},  {17, 138, 178}, {255, 140, 66}, {131, 56, 236},
                                  {255, 190, 11}, {58, 134, 255}, {239, 71, 111}, {46, 196, 182},
                                  {141, 153, 174}, {251, 86, 7},  {76, 201, 240}};

class Canvas {
public:
    Canvas(int w, int h) {
        mImage.width = w;
        mImage.height = h;
        // Starts as opaque white, since alpha is 255 too.
        mImage.rgba.assign(size_t(w) * h * 4, 255);
    }
    void Plot(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= mImage.width || y >= mImage.height) return;
        uint8_t* p = &mImage.rgba[(size_t(y) * mImage.width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void Fill(int x0, int y0, int x1, int y1, Rgb c) {
        // The corners may come in either order and the far edge is left out, so a shape of no
        // height, such as the bar of a zero rate, paints nothing.
        for (int y = std::min(y0, y1); y < std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x < std::max(x0, x1); ++x) Plot(x, y, c);
    }
    void Text(int x, int y, const std::string& text, Rgb c) {
        // The glyphs are laid out unscaled from 0,0, and each of their pixels then becomes a block
        // of kTextScale by kTextScale at the wanted place.
        sheet::DrawText(0, 0, int(text.size()) * sheet::kGlyphAdvance, text, [&](int gx, int gy) {
            Fill(x + gx * kTextScale, y + gy * kTextScale, x + (gx + 1) * kTextScale, y + (gy + 1) * kTextScale, c);
        });
    }
    // Must use the same advance and scale as Text, as the right-aligned and centred labels are
    // placed by it.
    static int TextWidth(const std::string& text) { return int(text.size()) * sheet::kGlyphAdvance * kTextScale; }
    // Moves the image out, so this has to be the last call on a canvas.
    PixelImage Take() { return std::move(mImage); }

private:
    PixelImage mImage;
};

}  // namespace

PixelImage DrawDifficultyCurve(const std::vector<LevelStatsRow>& rows, const CurriculumLimits& limits,
                               int campaignLevels, const std::string& caption) {
    // For 80 levels the picture is 70 + 80 * 14 + 20 = 1210 pixels wide and 110 + 360 + 80 = 550
    // high.
    const int width = kLeft + campaignLevels * kBarWidth + kRight;
    const int height = kTop + kPlotHeight + kBottom;
    Canvas canvas(width, height);
    canvas.Fill(0, 0, width, height, kBackground);

    double top = kMinTop;
    for (const LevelStatsRow& r : rows) top = std::max(top, r.CarelessRate());
    // Rounded up to a whole 10 %, so the last tick falls on the plot's upper edge: a highest rate
    // of 0.62 gives 0.7. It starts from kMinTop, so yOf never divides by zero.
    top = std::ceil(top * 10.0) / 10.0;
    const int base = kTop + kPlotHeight;
    // Pixel rows grow downwards, so the height is taken from the base at 470. With top at 0.5, a
    // rate of 0.2 is 144 pixels high and ends at 326.
    auto yOf = [&](double rate) { return base - int(std::lround(rate / top * kPlotHeight)); };
    // Gives the left edge of a level's column: level 1 at 70, level 2 at 84. The right edge of a
    // column is xOf(level + 1), which is why the ranges below add one.
    auto xOf = [&](int level) { return kLeft + (level - 1) * kBarWidth; };

    // Families: alternate bands, each named over its bars.
    const auto& families = Families();
    for (size_t i = 0; i < families.size(); ++i) {
        const Family& f = families[i];
        // Stopping here relies on the families being sorted by their first level.
        if (f.first > campaignLevels) break;
        const int last = std::min(f.last, campaignLevels);
        if (i % 2) canvas.Fill(xOf(f.first), kTop, xOf(last + 1), base, kBand);
        // The rows repeat every three families: 86, 64, 42, then 86 again.
        const int labelY = kTop - 24 - int(i % kLabelRows) * 22;
        canvas.Fill(xOf(f.first), labelY + 16, xOf(last + 1), labelY + 18,
                    kFamilyColours[i % std::size(kFamilyColours)]);
        canvas.Text(xOf(f.first), labelY, f.name, kInk);
    }
    // The rate axis, every 10 %.
    for (int tick = 0; tick <= int(std::lround(top * 10)); ++tick) {
        const int y = yOf(tick / 10.0);
        canvas.Fill(kLeft, y, xOf(campaignLevels + 1), y + 1, kGrid);
        const std::string label = std::to_string(tick * 10);
        canvas.Text(kLeft - 8 - Canvas::TextWidth(label), y - 7, label, kInk);
    }
    canvas.Text(8, 8, caption, kInk);

    for (const LevelStatsRow& r : rows) {
        if (r.level < 1 || r.level > campaignLevels) continue;
        const Family* f = FamilyOf(r.level);
        // The index is a pointer difference, so FamilyOf must return an element of the very vector
        // that Families() refers to. A level without a family takes the first colour.
        const size_t colour = f ? size_t(f - families.data()) % std::size(kFamilyColours) : 0;
        const int x = xOf(r.level);
        if (!r.error.empty()) {
            canvas.Fill(x + 2, base - 6, x + kBarWidth - 2, base, kLimit);  // not measured
            continue;
        }
        canvas.Fill(x + 1, yOf(r.CarelessRate()), x + kBarWidth - 1, base, kFamilyColours[colour]);
        // The mark is 6 pixels high and floats 3 pixels above the bar.
        if (r.Dots().won > 0)
            canvas.Fill(x + 3, yOf(r.CarelessRate()) - 9, x + kBarWidth - 3, yOf(r.CarelessRate()) - 3, kLimit);
    }
    // The limits: first lessons, then every later level.
    const int lessonsEnd = std::min(limits.firstLessons, campaignLevels) + 1;
    canvas.Fill(xOf(1), yOf(limits.firstLessonsMax), xOf(lessonsEnd), yOf(limits.firstLessonsMax) + 2, kLimit);
    canvas.Fill(xOf(lessonsEnd), yOf(limits.laterMax), xOf(campaignLevels + 1), yOf(limits.laterMax) + 2, kLimit);
    // The last ten levels: for 80 it is 71. Their own limit is drawn in addition to the line for
    // later levels.
    const int lastBlock = campaignLevels - 9;
    canvas.Fill(xOf(lastBlock), yOf(limits.lastBlockMax), xOf(campaignLevels + 1), yOf(limits.lastBlockMax) + 2,
                kLimit);
    // Each block's mean across its ten bars.
    for (const auto& [first, mean] : BlockMeans(rows)) {
        const int y = yOf(mean);
        // The line is 3 pixels thick around the mean, and a last block with fewer than ten levels
        // is cut at the campaign's end.
        canvas.Fill(xOf(first), y - 1, xOf(std::min(first + 10, campaignLevels + 1)), y + 2, kMean);
    }
    canvas.Fill(kLeft, base, xOf(campaignLevels + 1), base + 2, kInk);
    // The first step is 9 and later ones are 10, so the labels read 1, 10, 20, 30.
    for (int level = 1; level <= campaignLevels; level += (level == 1 ? 9 : 10)) {
        const std::string label = std::to_string(level);
        canvas.Text(xOf(level) + kBarWidth / 2 - Canvas::TextWidth(label) / 2, base + 10, label, kInk);
    }
    canvas.Text(kLeft, base + 34, "BARS: CARELESS WIN RATE IN PCT, BY LEVEL.  DARK LINES: MEAN OF TEN LEVELS.", kInk);
    canvas.Text(kLeft, base + 56, "RED LINES: THE LIMITS.  RED MARK OVER A BAR: WON BY A DOT.", kInk);
    return canvas.Take();
}

}  // namespace lg::levelstats
