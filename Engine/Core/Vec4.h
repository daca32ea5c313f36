#pragma once
// Four floats, for data that carries them (sheet cells).

namespace lg {

struct Vec4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    constexpr bool operator==(const Vec4&) const = default;
};

}  // namespace lg
