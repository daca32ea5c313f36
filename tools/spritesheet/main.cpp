// lg_spritesheet: rasterises every SVG under a folder with SDL2_image (the same
// rasteriser the game uses) and lays them out on contact-sheet PNGs over a
// checkerboard, each cell labelled with the sprite's path. Sprites that do not
// rasterise or come out fully transparent are listed and fail the run, so the
// sheet doubles as a quick check of new art.
//
//   lg_spritesheet [--cell N] [--columns N] [--rows N] [--dark] INPUT_DIR OUTPUT_PREFIX
//
// writes OUTPUT_PREFIX_01.png, OUTPUT_PREFIX_02.png, ...

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/spritesheet/TinyFont.h"

namespace fs = std::filesystem;

namespace lg::sheet {
namespace {

// Sizes are in pixels and counts in cells per sheet. ParseArgs lets only positive numbers through,
// and Run relies on that when it divides by columns and steps by columns * rows.
struct Options {
    int cell = 256;
    int columns = 6;
    int rows = 5;
    bool dark = false;
    fs::path input;
    std::string outputPrefix;
};

// Room under the picture: the label starts 4 pixels down and is 7 high, so 3 pixels remain before
// the padding.
constexpr int kLabelHeight = 14;
constexpr int kPadding = 6;
constexpr int kChecker = 8;

// Options and the two paths may come in any order. On false, opt may already be partly filled in,
// so the caller must not use it.
bool ParseArgs(int argc, char** argv, Options& opt) {
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read the value as
        // a path. atoi gives 0 for a word, which is refused just like a literal 0.
        auto number = [&](int& out) {
            if (i + 1 >= argc) return false;
            out = std::atoi(argv[++i]);
            return out > 0;
        };
        if (a == "--cell") {
            if (!number(opt.cell)) return false;
        } else if (a == "--columns") {
            if (!number(opt.columns)) return false;
        } else if (a == "--rows") {
            if (!number(opt.rows)) return false;
        } else if (a == "--dark") {
            opt.dark = true;
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return false;
    opt.input = positional[0];
    opt.outputPrefix = positional[1];
    return true;
}

// The extension match is case-sensitive, so "A.SVG" is left out.
std::vector<fs::path> FindSvgs(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps each sprite in the same cell from run to run
    // while the set of files is unchanged.
    std::sort(files.begin(), files.end());
    return files;
}

void FillRect(SDL_Surface* s, int x, int y, int w, int h, Uint32 colour) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, colour);
}

void DrawChecker(SDL_Surface* s, int x0, int y0, int w, int h, bool dark) {
    Uint32 a = dark ? SDL_MapRGB(s->format, 0x40, 0x40, 0x48) : SDL_MapRGB(s->format, 0xD4, 0xD4, 0xD4);
    Uint32 b = dark ? SDL_MapRGB(s->format, 0x30, 0x30, 0x36) : SDL_MapRGB(s->format, 0xB4, 0xB4, 0xB4);
    for (int y = 0; y < h; y += kChecker) {
        for (int x = 0; x < w; x += kChecker) {
            bool odd = ((x / kChecker) + (y / kChecker)) % 2 != 0;
            // Squares at the right and bottom edges are cut to fit: with w = 20 the third starts
            // at 16 and is 4 wide, so nothing spills into the padding.
            FillRect(s, x0 + x, y0 + y, std::min(kChecker, w - x), std::min(kChecker, h - y), odd ? b : a);
        }
    }
}

void DrawLabel(SDL_Surface* s, int x, int y, int maxWidth, const std::string& text, Uint32 colour) {
    DrawText(x, y, maxWidth, text, [&](int px, int py) { FillRect(s, px, py, 1, 1, colour); });
}

// Fraction of pixels with any coverage; 0 means the file drew nothing.
double CoveredFraction(SDL_Surface* img) {
    // RGBA32 puts alpha in the fourth byte on either byte order, which the row[x * 4 + 3] below
    // depends on. A failed conversion returns 0 and so counts as an empty sprite.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0.0;
    long covered = 0;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond w * 4.
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) covered += row[x * 4 + 3] != 0;
    }
    SDL_UnlockSurface(rgba);
    double total = static_cast<double>(rgba->w) * rgba->h;
    SDL_FreeSurface(rgba);
    return total > 0 ? covered / total : 0.0;
}

// Returns a surface the caller must free, or null if the file cannot be opened or parsed. The SVG
// loader leaves the stream open, so it is closed here on both outcomes.
SDL_Surface* Rasterise(const fs::path& file, int size) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* img = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return img;
}

// Fills and writes one sheet at a time, so only one is held in memory. A bad sprite or an
// unwritable sheet is counted and the run goes on; no input files or no surface ends it at once
// with 1.
int Run(const Options& opt) {
    auto files = FindSvgs(opt.input);
    if (files.empty()) {
        std::fprintf(stderr, "no SVG files under %s\n", opt.input.string().c_str());
        return 1;
    }
    // With the default cell of 256 a cell takes 268 x 282 pixels.
    const int cellW = opt.cell + 2 * kPadding;
    const int cellH = opt.cell + 2 * kPadding + kLabelHeight;
    const int perSheet = opt.columns * opt.rows;
    int failures = 0;
    int sheetIndex = 0;
    for (size_t first = 0; first < files.size(); first += perSheet) {
        size_t count = std::min(files.size() - first, static_cast<size_t>(perSheet));
        // Rounds up, so the last sheet is only as tall as it needs: 32 files at 6 x 5 leave 2 for
        // the second sheet, and (2 + 5) / 6 gives 1 row.
        int rows = static_cast<int>((count + opt.columns - 1) / opt.columns);
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cellW * opt.columns, cellH * rows, 32,
                                                            SDL_PIXELFORMAT_ARGB8888);
        if (!sheet) {
            std::fprintf(stderr, "cannot make a sheet: %s\n", SDL_GetError());
            return 1;
        }
        Uint32 background = opt.dark ? SDL_MapRGB(sheet->format, 0x20, 0x20, 0x24)
                                     : SDL_MapRGB(sheet->format, 0xF4, 0xF4, 0xF4);
        Uint32 ink = opt.dark ? SDL_MapRGB(sheet->format, 0xF0, 0xF0, 0xF0)
                              : SDL_MapRGB(sheet->format, 0x20, 0x20, 0x20);
        SDL_FillRect(sheet, nullptr, background);
        ++sheetIndex;
        for (size_t i = 0; i < count; ++i) {
            const fs::path& file = files[first + i];
            // The path below the input folder, without extension and with forward slashes:
            // "ui/star.svg" becomes "ui/star".
            std::string name = fs::relative(file, opt.input).replace_extension().generic_string();
            // Cells fill left to right, then down: at default sizes i = 8 is column 2, row 1, so
            // its picture starts at (542, 288).
            int cx = static_cast<int>(i % opt.columns) * cellW + kPadding;
            int cy = static_cast<int>(i / opt.columns) * cellH + kPadding;
            DrawChecker(sheet, cx, cy, opt.cell, opt.cell, opt.dark);
            DrawLabel(sheet, cx, cy + opt.cell + 4, opt.cell, name, ink);
            SDL_Surface* img = Rasterise(file, opt.cell);
            // The checker and label are already drawn, so a failed sprite shows on the sheet as a
            // named empty cell.
            if (!img) {
                std::printf("FAIL %s: %s\n", name.c_str(), IMG_GetError());
                ++failures;
                continue;
            }
            double covered = CoveredFraction(img);
            // The verdict uses the exact fraction, not the rounded figure: 100 covered pixels of
            // 65536 print as "ok" with 0%.
            std::printf("%s sheet %d cell %zu %s %dx%d covered %.0f%%\n", covered > 0 ? "ok  " : "FAIL",
                        sheetIndex, i + 1, name.c_str(), img->w, img->h, covered * 100.0);
            if (covered <= 0) ++failures;
            // Blending lets the checkerboard show through transparent pixels.
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            // Centres a picture smaller than the cell: one of 256 x 128 sits 64 pixels down.
            SDL_Rect dst{cx + (opt.cell - img->w) / 2, cy + (opt.cell - img->h) / 2, img->w, img->h};
            SDL_BlitSurface(img, nullptr, sheet, &dst);
            SDL_FreeSurface(img);
        }
        // Sixteen bytes hold even the largest 32-bit index: underscore, ten digits, ".png" and the
        // terminator. Two digits is a minimum, so sheet 100 ends in "_100.png".
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d.png", sheetIndex);
        std::string out = opt.outputPrefix + suffix;
        if (IMG_SavePNG(sheet, out.c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
            ++failures;
        } else {
            std::printf("wrote %s\n", out.c_str());
        }
        SDL_FreeSurface(sheet);
    }
    // The failed count includes sheets that could not be written as well as sprites.
    std::printf("%zu sprites, %d failed\n", files.size(), failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace lg::sheet

// Exits with 2 for bad arguments or a missing folder, and otherwise with Run's 0 or 1, so a script
// can tell misuse from failing art.
int main(int argc, char** argv) {
    lg::sheet::Options opt;
    if (!lg::sheet::ParseArgs(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: lg_spritesheet [--cell N] [--columns N] [--rows N] [--dark] INPUT_DIR OUTPUT_PREFIX\n");
        return 2;
    }
    // Checked first because the directory iterator in FindSvgs throws on a path that is not a
    // folder.
    if (!fs::is_directory(opt.input)) {
        std::fprintf(stderr, "not a folder: %s\n", opt.input.string().c_str());
        return 2;
    }
    return lg::sheet::Run(opt);
}
