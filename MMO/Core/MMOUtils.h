#pragma once
// Small shared operations of the module: the weighted random pick, masked
// ids, task and skin icons, grey images.

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MMO/Core/MMORandom.h"

namespace lg {

class Image;

class MMOUtils {
public:
    /// One key drawn by weight, walking the entries in their order: a key's
    /// chance is its weight over the sum. Weights below zero, NaN and
    /// infinite count as zero. Nothing for an empty list or when no weight
    /// is above zero.
    template <typename T>
    static std::optional<T> RandomPick(const std::vector<std::pair<T, float>>& pDataDic) {
        double total = 0;
        for (const auto& entry : pDataDic) total += Weight(entry.second);
        if (!(total > 0)) return std::nullopt;
        // In (0, total]: a draw of exactly 0 would land in no key's range.
        const double r = total * (1.0 - MMORandom::Unit());
        double hi = 0;
        const T* last = nullptr;
        for (const auto& [key, weight] : pDataDic) {
            const double w = Weight(weight);
            if (w <= 0) continue;
            hi += w;
            last = &key;
            if (r <= hi) return key;
        }
        return *last;  // rounding left r a hair above the sum
    }

    /// The sprite of a task type's icon, or the empty text when it is missing.
    static std::string LoadTaskIcon(int pType);
    /// The sprite of a skin's icon, or the empty text when it is missing.
    static std::string LoadSkinIcon(int pSkinID);
    /// The resource paths the two above look up.
    static std::string TaskIconPath(int pType);
    static std::string SkinIconPath(int pSkinID);

    /// The id with the part from its second character on (three characters
    /// at most) replaced by the mask text, wherever that part occurs:
    /// "abcdefg" gives "a***efg". Characters are code points, so a
    /// multi-byte character is never split; malformed UTF-8 is mended first.
    static std::string GetMaskedID(std::string_view pID);

    /// A fill of done over total, in [0, 1]: 0 when the total is 0 or less
    /// (nothing to measure against) or either is not a number.
    static float FillRatio(double pDone, double pTotal) {
        if (!(pTotal > 0) || !std::isfinite(pDone) || !std::isfinite(pTotal)) return 0.0f;
        const double r = pDone / pTotal;
        return float(r < 0 ? 0 : r > 1 ? 1 : r);
    }

    /// Draws the image grey, or in its own colours again.
    static void SetImageGray(Image& pImg, bool pGray);

private:
    static double Weight(float w) { return std::isfinite(w) && w > 0 ? double(w) : 0.0; }
};

}  // namespace lg
