/*
 * Finds an SVG's size by scanning its text, without an XML parser. SvgDeclaredSize isolates the
 * first svg start tag outside comments and passes its attribute text to Pixels, once per
 * dimension; SvgNaturalSize rounds that result up. A failure at any step gives none for the whole
 * size, so a width without a usable height counts as nothing.
 */
#include "Engine/RenderBackend/SvgSize.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace lg {
namespace {

/// The attribute's value in pixels: a number alone or with "px".
std::optional<float> Pixels(std::string_view tag, std::string_view name) {
    // The name also turns up inside longer ones: in stroke-width a hyphen precedes "width", so the
    // search moves on.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A whole attribute name: after white space, followed by =.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i++];
        const size_t end = tag.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        // strtof needs a terminating zero, which a string_view does not promise, hence the copy.
        // "12.5px" gives 12.5 and leaves "px"; "50%" leaves "%" and is refused below.
        std::string value(tag.substr(i, end - i));
        char* rest = nullptr;
        const float v = std::strtof(value.c_str(), &rest);
        const std::string unit(rest);
        if (rest == value.c_str() || !(unit.empty() || unit == "px") || !std::isfinite(v) || v <= 0)
            return std::nullopt;
        return v;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg) {
    // The first <svg element outside comments.
    size_t start = 0;
    for (size_t from = 0;;) {
        start = svg.find("<svg", from);
        const size_t comment = svg.find("<!--", from);
        if (start == std::string_view::npos) return std::nullopt;
        // With no comment ahead, find gives npos, the largest size_t, so this test fails as it
        // should.
        if (comment < start) {
            const size_t closed = svg.find("-->", comment + 4);
            if (closed == std::string_view::npos) return std::nullopt;
            from = closed + 3;
            continue;
        }
        if (start + 4 < svg.size() && std::isspace(static_cast<unsigned char>(svg[start + 4]))) break;
        from = start + 4;
    }
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    // The text keeps the white space after "<svg", which Pixels needs before the first attribute's
    // name.
    const std::string_view tag = svg.substr(start + 4, end - start - 4);
    const std::optional<float> w = Pixels(tag, "width"), h = Pixels(tag, "height");
    if (!w || !h) return std::nullopt;
    return Vec2{*w, *h};
}

std::optional<WindowSize> SvgNaturalSize(std::string_view svg) {
    const std::optional<Vec2> size = SvgDeclaredSize(svg);
    if (!size) return std::nullopt;
    return WindowSize{int(std::ceil(size->x)), int(std::ceil(size->y))};
}

}  // namespace lg
