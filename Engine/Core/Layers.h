#pragma once
// The 32 object layers and their names. Names come from the settings file
// "Settings/Layers" in the resources; the physics layer reads its collision
// matrix from the same file.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lg {

/// A set of layers, one bit per layer.
struct LayerMask {
    uint32_t bits = 0;
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits & (1u << layer)) != 0;
    }
    static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
public:
    static constexpr int kCount = 32;

    /// Index of a named layer, or -1.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, std::string name);
    /// Bit mask of the named layers; unknown names are skipped.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    /// Reads "names" from the settings file; keeps the defaults on error.
    static bool LoadSettings();
    static void ResetDefaults();
};

}  // namespace lg
