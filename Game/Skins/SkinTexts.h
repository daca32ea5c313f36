#pragma once
// The Language-table keys of the skin screens, and the texts built from them.

#include <string>

namespace lg {

struct SkinTexts {
    static constexpr const char* kNamePrefix = "Skin_Name_";
    static constexpr const char* kAboutPrefix = "Skin_About_";
    static constexpr const char* kLockFormat = "Skin_LockFormat";
    static constexpr const char* kUnlockTip = "Skin_UnlockTip";

    /// The skin's localised name.
    static std::string Name(int skinId);
    /// The skin's localised description.
    static std::string About(int skinId);
    /// The localised lock line with the unlock level filled in.
    static std::string LockLine(int unlockLevel);
};

}  // namespace lg
