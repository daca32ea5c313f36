#pragma once
// The device's unique identifier as the module uses it: read from the
// platform on first use and kept; an empty answer is asked again next time.
// It names the player to the service: never log it.

#include <string>

namespace lg {

class UUIDTool {
public:
    static const std::string& DeviceID();
    /// Forgets the kept id (tests, a fresh data folder).
    static void Reset();
};

}  // namespace lg
