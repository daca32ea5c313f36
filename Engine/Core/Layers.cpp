/*
 * Holds the layer names in one shared table, filled from the settings on first use. Lookups and
 * SetName go through EnsureLoaded, which sets the defaults and then lets LoadSettings replace
 * them. ResetDefaults clears the loaded flag, so the next lookup reads the settings again.
 */
#include "Engine/Core/Layers.h"

#include <array>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace lg {
namespace {

struct LayerNames {
    std::array<std::string, Layers::kCount> names;
    bool loaded = false;
};

LayerNames& Names() {
    static LayerNames n;
    return n;
}

void SetDefaults(LayerNames& n) {
    n.names = {};
    n.names[0] = "Default";
}

void EnsureLoaded() {
    LayerNames& n = Names();
    if (n.loaded) return;
    // Set before loading, and kept after a failure, so a missing or bad file is not tried again at
    // every lookup.
    n.loaded = true;
    SetDefaults(n);
    Layers::LoadSettings();
}

}  // namespace

bool Layers::LoadSettings() {
    LayerNames& n = Names();
    n.loaded = true;
    if (!Resources::Exists<JsonAsset>("Settings/Layers")) return false;
    std::string error;
    auto asset = Resources::Load<JsonAsset>("Settings/Layers", &error);
    if (!asset) {
        Log::Error("{}", error);
        return false;
    }
    const auto& list = asset->json.value("names", nlohmann::json::array());
    if (!list.is_array() || list.size() > size_t(kCount)) {
        Log::Error("Settings/Layers: \"names\" must be a list of at most 32 names");
        return false;
    }
    // Defaults go in only after the list has passed its checks, so a bad list leaves the current
    // names alone.
    SetDefaults(n);
    // The position is the layer number, so a non-string entry still uses up its index: ["Default",
    // null, "Wall"] puts "Wall" at 2.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].is_string()) n.names[i] = list[i].get<std::string>();
    return true;
}

void Layers::ResetDefaults() {
    SetDefaults(Names());
    Names().loaded = false;
}

int Layers::NameToLayer(std::string_view name) {
    EnsureLoaded();
    // Unnamed layers hold empty strings, which an empty name would otherwise match.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Names().names[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string kNone;
    EnsureLoaded();
    if (layer < 0 || layer >= kCount) return kNone;
    return Names().names[layer];
}

void Layers::SetName(int layer, std::string name) {
    EnsureLoaded();
    if (layer >= 0 && layer < kCount) Names().names[layer] = std::move(name);
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t bits = 0;
    for (auto n : names) {
        int layer = NameToLayer(n);
        // Layers 0 and 3 give 1 | 8 = 9.
        if (layer >= 0) bits |= 1u << layer;
    }
    return bits;
}

}  // namespace lg
