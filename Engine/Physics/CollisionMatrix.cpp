/*
 * Builds the layer matrix from the settings: FromSettings loads the asset, Read checks each listed
 * pair and Set clears its bits. Pairs are only ever switched off here, starting from a matrix
 * where every layer collides. A missing asset is no error, while a bad one is logged and leaves
 * that full matrix.
 */
#include "Engine/Physics/CollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace lg {
namespace {

constexpr const char* kSettings = "Settings/Layers";
constexpr const char* kKey = "ignoredCollisions";
// Must differ from -1, which ReadLayer returns for an unknown layer.
constexpr int kEveryLayer = -2;

/// A layer by name or number, "*" for every layer; -1 when unknown.
int ReadLayer(const nlohmann::json& j) {
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        if (name == "*") return kEveryLayer;
        return Layers::NameToLayer(name);
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        // The range is checked at 64 bits, before narrowing: 4294967296 cast to int first could
        // pass as layer 0.
        return v >= 0 && v < CollisionMatrix::kLayers ? int(v) : -1;
    }
    return -1;
}

}  // namespace

void CollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    // Both rows change together to keep the matrix symmetric: Set(3, 5, false) clears bit 5 of row
    // 3 and bit 3 of row 5.
    if (collide) {
        mRows[a] |= 1u << b;
        mRows[b] |= 1u << a;
    } else {
        mRows[a] &= ~(1u << b);
        mRows[b] &= ~(1u << a);
    }
}

bool CollisionMatrix::Read(const nlohmann::json& settings, std::string& error) {
    if (!settings.is_object() || !settings.contains(kKey)) return true;
    const nlohmann::json& list = settings[kKey];
    if (!list.is_array()) {
        error = std::string("\"") + kKey + "\" must be a list of [layer, layer] pairs";
        return false;
    }
    // Entries go into a copy, so a bad third entry does not leave the first two applied.
    CollisionMatrix result = *this;
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& pair = list[i];
        if (!pair.is_array() || pair.size() != 2) {
            error =
                std::string("\"") + kKey + "\"[" + std::to_string(i) + "]: expected [layer, layer]";
            return false;
        }
        int a = ReadLayer(pair[0]), b = ReadLayer(pair[1]);
        if (a == -1 || b == -1) {
            error = std::string("\"") + kKey + "\"[" + std::to_string(i) + "]: unknown layer " +
                    (a == -1 ? pair[0] : pair[1]).dump();
            return false;
        }
        // Expands "*": for [5, "*"] x matches only 5 and y all 32 layers, and Set mirrors each
        // pair, so the reverse order need not be listed.
        for (int x = 0; x < kLayers; ++x)
            for (int y = 0; y < kLayers; ++y)
                if ((a == kEveryLayer || a == x) && (b == kEveryLayer || b == y))
                    result.Set(x, y, false);
    }
    *this = result;
    return true;
}

CollisionMatrix CollisionMatrix::FromSettings() {
    CollisionMatrix matrix;
    if (!Resources::Exists<JsonAsset>(kSettings)) return matrix;
    std::string error;
    auto asset = Resources::Load<JsonAsset>(kSettings, &error);
    if (!asset) {
        Log::Error("{}", error);
        return matrix;
    }
    if (!matrix.Read(asset->json, error)) Log::Error("{}: {}", kSettings, error);
    return matrix;
}

}  // namespace lg
