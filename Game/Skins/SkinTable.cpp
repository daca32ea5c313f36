#include "Game/Skins/SkinTable.h"

#include "Engine/Core/Log.h"
#include "Framework/Config/BlankText.h"
#include "Game/Data/UserInfo.h"

namespace lg {
namespace {
constexpr std::string_view kCopyNameMarker = "(Clone)";
}  // namespace

SkinInfoDataConfig& PlayerSkinTable() {
    static SkinInfoDataConfig table = [] {
        SkinInfoDataConfig loaded;
        std::string error;
        if (!SkinInfoDataConfig::Load(SkinInfoDataConfig::kDefaultPath, loaded, error)) Log::Error("{}", error);
        return loaded;
    }();
    return table;
}

void InstallSkinTableCheck() {
    UserInfo::SetSkinTableCheck([](int skinId) {
        SkinInfoData cfg;
        return PlayerSkinTable().GetSkinCfg(skinId, cfg);
    });
}

std::string NormalizedCopyName(std::string name) {
    for (size_t at = name.find(kCopyNameMarker); at != std::string::npos; at = name.find(kCopyNameMarker, at))
        name.replace(at, kCopyNameMarker.size(), kBlankText);
    return name;
}

}  // namespace lg
