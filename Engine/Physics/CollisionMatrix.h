#pragma once
// Which layers collide with which: a symmetric 32 x 32 matrix, all true by
// default. The settings file "Settings/Layers" lists the pairs that do not
// collide under "ignoredCollisions", by layer name or number, "*" meaning
// every layer:
//
//   "ignoredCollisions": [["UI", "*"], ["Line", "Not2Draw"]]

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace lg {

class CollisionMatrix {
public:
    static constexpr int kLayers = 32;

    CollisionMatrix() { mRows.fill(0xFFFFFFFFu); }

    bool Collide(int a, int b) const {
        return a >= 0 && a < kLayers && b >= 0 && b < kLayers && (mRows[a] & (1u << b)) != 0;
    }
    void Set(int a, int b, bool collide);
    /// The layers that layer `a` collides with, one bit each.
    uint32_t Row(int a) const { return a >= 0 && a < kLayers ? mRows[a] : 0; }
    bool operator==(const CollisionMatrix&) const = default;

    /// Reads "ignoredCollisions" from a parsed settings file. On an error the
    /// matrix is left as it was and `error` says which entry is wrong.
    bool Read(const nlohmann::json& settings, std::string& error);
    /// The matrix of "Settings/Layers"; an error there is logged and every
    /// layer collides.
    static CollisionMatrix FromSettings();

private:
    std::array<uint32_t, kLayers> mRows;
};

}  // namespace lg
