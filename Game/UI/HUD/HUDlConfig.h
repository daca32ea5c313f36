#pragma once
// One HUD item type: its pool, its layer and its template. `HUDName` must be
// the registered type name of the item's component, since ShowHUD<T> finds
// the pool by T's name.

#include <cstdint>
#include <string>

#include "Engine/Template/TemplateRef.h"

namespace lg {

struct HUDlConfig {
    std::string HUDName;
    TemplateRef HUDTemplate;
    /// The layer's sorting order is HUDDepth x 10.
    int32_t HUDDepth = 0;
    int32_t PoolCapacity = 0;
};

}  // namespace lg
