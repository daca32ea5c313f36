#pragma once
// Whether the device can reach the internet, as the platform reports it. The
// desktop has no such report and counts as online; a test or a tool installs
// its own answer (SetSource), and an empty source restores the default.
// Main thread only.

#include <functional>

namespace lg {

class InternetReachability {
public:
    static bool IsReachable();
    static void SetSource(std::function<bool()> pSource);
};

}  // namespace lg
