#pragma once
// The native size of a sprite in pixels, for images that keep their aspect
// or take their sprite's size. The renderer may install its own measurer
// (from its texture cache); until then PNG and SVG headers are read here.

#include <functional>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"

namespace lg {

class SpriteMetrics {
public:
    using Measurer = std::function<std::optional<Vec2>(const std::string& sprite)>;
    /// None when the sprite is missing or its size cannot be read.
    static std::optional<Vec2> NativeSize(const std::string& sprite);
    static void SetMeasurer(Measurer measurer);
    /// Reads the size from PNG or SVG file bytes.
    static std::optional<Vec2> FromBytes(const std::string& bytes);
};

}  // namespace lg
