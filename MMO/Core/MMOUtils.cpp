/*
 * Builds icon paths for task types and skins, looks them up in the resources, masks ids for
 * display and greys images. The path builders only compose text; the loaders hand that text to
 * LoadSprite.
 */
#include "MMO/Core/MMOUtils.h"

#include "Engine/Text/Utf8.h"
#include "Engine/UI/Image.h"
#include "MMO/Core/MMOResourceManager.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMOTaskType.h"

namespace lg {
namespace {

// With no resource manager the path itself is the answer, provided a .png or .svg exists under it,
// so icons still resolve when Instance() gives null.
std::string LoadSprite(const std::string& path) {
    if (MMOResourceManager* res = MMOResourceManager::Instance()) return res->LoadSprite(path);
    return Resources::Find(path, {".png", ".svg"}) ? path : std::string();
}

}  // namespace

std::string MMOUtils::TaskIconPath(int pType) {
    const char* name = nullptr;
    switch (MMOTaskTypeOf(pType)) {
    case MMOTaskType::GetDiamond: name = MMOTexts::kTaskIconDiamond; break;
    case MMOTaskType::PassLevel: name = MMOTexts::kTaskIconLevel; break;
    case MMOTaskType::WatchRV: name = MMOTexts::kTaskIconVideo; break;
    case MMOTaskType::DailyLevel:
    case MMOTaskType::DailyAds: name = MMOTexts::kTaskIconDaily; break;
    case MMOTaskType::RiseRank:
    case MMOTaskType::ServerRank: name = MMOTexts::kTaskIconRank; break;
    // An unmapped type leaves the name null, so the result is the bare folder, which LoadTaskIcon
    // tests for.
    default: break;
    }
    return std::string(MMOTexts::kTaskIconFolder) + (name ? name : "");
}

std::string MMOUtils::SkinIconPath(int pSkinID) { return MMOTextFormat::Format(MMOTexts::kSkinIconFormat, pSkinID); }

std::string MMOUtils::LoadTaskIcon(int pType) {
    const std::string path = TaskIconPath(pType);
    // The folder alone names no sprite; asking for it would only log.
    if (path == MMOTexts::kTaskIconFolder) return {};
    return LoadSprite(path);
}

std::string MMOUtils::LoadSkinIcon(int pSkinID) { return LoadSprite(SkinIconPath(pSkinID)); }

std::string MMOUtils::GetMaskedID(std::string_view pID) {
    const std::u32string id = utf8::Decode(pID);
    const size_t n = id.size();
    if (n < 2) return utf8::Encode(id);
    // An id of two characters has only one left to hide: "ab" becomes "a***".
    const std::u32string part = id.substr(1, std::min<size_t>(3, n - 1));
    const std::u32string mask = utf8::Decode(MMOTexts::kMaskText);
    std::u32string out;
    for (size_t i = 0; i < n;) {
        // Matching starts at the first character, so that one can be hidden too: "aaaaa" has the
        // part "aaa" and gives "***aa". Near the end compare sees a shorter tail, which cannot
        // equal the part.
        if (id.compare(i, part.size(), part) == 0) {
            out += mask;
            i += part.size();
        } else {
            out += id[i++];
        }
    }
    return utf8::Encode(out);
}

void MMOUtils::SetImageGray(Image& pImg, bool pGray) { pImg.SetGrey(pGray); }

}  // namespace lg
