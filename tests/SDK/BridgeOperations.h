#pragma once
// Every operation of the native bridge with what it sends to the native
// side, as described calls in order: the table the bridge tests check
// against the recording native SDK and run against the desktop one.

#include <functional>
#include <string>
#include <vector>

#include "SDK/Bridge/ORVNativeInterface.h"

namespace lg::test {

using BridgeOp = std::function<void(ORVNativeInterface&)>;

struct BridgeOpRow {
    const char* name;
    BridgeOp op;
    std::vector<std::string> sent;  // described native calls, in order
};

/// The rows; `rect` is a 400 x 300 rectangle in the middle of the 720 x 1280 window.
std::vector<BridgeOpRow> BridgeOperations(RectTransform* rect);

}  // namespace lg::test
