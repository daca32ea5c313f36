#include "Game/Hint/HintLinks.h"

#include "Framework/Config/BlankText.h"

namespace lg {

std::string HintLinks::NormalizeLevelName(std::string name) {
    const std::string marker = kCopyNameMarker;
    for (size_t at; (at = name.find(marker)) != std::string::npos;) name.replace(at, marker.size(), kBlankText);
    return name;
}

void HintLinks::Reset() {
    PlacedLevelName = {};
    FinishedLinePoints = {};
    JumpToLevel = {};
}

}  // namespace lg
