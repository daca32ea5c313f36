#pragma once
// The identity of this build of the game. Saved state keys some one-time
// work on it (defaults applied once per build), so it must differ from one
// shipped build to the next and stay the same for a given binary. CMake sets
// it from the project version and the source revision (LG_BUILD_ID).

#include <string>

namespace lg {

class BuildInfo {
public:
    static const std::string& Id();
    /// Replaces the id for this process (tests, tools); empty restores the built-in one.
    static void OverrideId(std::string id);

    /// The application's package identifier ("com.example.game"), the same
    /// for every build of the game (CMake's LG_PACKAGE_ID).
    static const std::string& PackageIdentifier();
    /// The name the player knows the application by ("Line Guard", CMake's LG_PRODUCT_NAME).
    static const std::string& ProductName();
};

}  // namespace lg
