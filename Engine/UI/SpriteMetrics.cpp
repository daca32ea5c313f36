/*
 * Finds a sprite's size in pixels, from the installed measurer when there is one, else from the
 * PNG or SVG file itself. Sizes read from files are cached by sprite name; the measurer's answers
 * are not.
 */
#include "Engine/UI/SpriteMetrics.h"

#include <cstdlib>
#include <map>
#include <regex>

#include "Engine/Core/Resources.h"
#include "Engine/RenderBackend/SvgSize.h"

namespace lg {
namespace {

// A static inside the function is built on first use, so a measurer can be installed even while
// other statics are being set up.
SpriteMetrics::Measurer& Installed() {
    static SpriteMetrics::Measurer measurer;
    return measurer;
}

std::optional<Vec2> SvgSize(const std::string& text) {
    // Plain pixel sizes (every sprite of the game) without the patterns:
    // compiling them cost about a millisecond on the way to the first frame.
    if (const std::optional<Vec2> size = SvgDeclaredSize(text)) return size;
    std::smatch m;
    static const std::regex width(R"(<svg[^>]*\swidth\s*=\s*"([0-9.]+))");
    static const std::regex height(R"(<svg[^>]*\sheight\s*=\s*"([0-9.]+))");
    static const std::regex viewBox(R"(viewBox\s*=\s*"\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
    std::smatch w, h;
    if (std::regex_search(text, w, width) && std::regex_search(text, h, height))
        return Vec2{std::strtof(w[1].str().c_str(), nullptr), std::strtof(h[1].str().c_str(), nullptr)};
    // Used when width and height were not both found: a viewBox of "0 0 64 32" gives 64 by 32.
    if (std::regex_search(text, m, viewBox))
        return Vec2{std::strtof(m[1].str().c_str(), nullptr), std::strtof(m[2].str().c_str(), nullptr)};
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SpriteMetrics::FromBytes(const std::string& bytes) {
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    // The 8 signature bytes are followed by the header chunk's length and type, 4 bytes each, so
    // the width starts at 16, the height at 20, and 24 bytes are enough.
    if (bytes.size() >= 24 && bytes.compare(0, 8, std::string(kPng, 8)) == 0) {
        auto be32 = [&](size_t at) {
            // Each byte goes through uint8_t first, or one above 127 could be widened as a
            // negative number. The bytes 0, 0, 1, 0 give 256.
            return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
                   (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
        };
        return Vec2{float(be32(16)), float(be32(20))};
    }
    if (bytes.find("<svg") != std::string::npos) return SvgSize(bytes);
    return std::nullopt;
}

std::optional<Vec2> SpriteMetrics::NativeSize(const std::string& sprite) {
    if (sprite.empty()) return std::nullopt;
    // The measurer's answer is final: when it gives none, the files are not tried.
    if (Installed()) return Installed()(sprite);
    static std::map<std::string, std::optional<Vec2>> cache;
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = Resources::Find(sprite, {".png", ".svg"}))
        if (auto bytes = Resources::ReadFile(*file)) size = FromBytes(*bytes);
    // A failure is kept too, so a missing sprite is searched for once, and a file added later is
    // not noticed.
    cache[sprite] = size;
    return size;
}

void SpriteMetrics::SetMeasurer(Measurer measurer) { Installed() = std::move(measurer); }

}  // namespace lg
