#pragma once
// The payload of GameEventID::SelectSkin: which skin to show, with its
// localised name and the description line to show under it.

#include <string>

namespace lg {

struct SkinShowInfo {
    int mSkinID = 0;
    std::string mName;
    std::string mAbout;
};

}  // namespace lg
