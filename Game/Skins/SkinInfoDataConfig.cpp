/*
 * Loads the skin table from a JSON resource and answers lookups on it. Load fills a fresh table,
 * checks its length and hands it over; the id index is built later, on the first GetSkinCfg or
 * SkinCount. Id lookups see only the indexed records, while the two level-reward queries scan the
 * whole table.
 */
#include "Game/Skins/SkinInfoDataConfig.h"

#include <algorithm>

#include "Engine/Core/Resources.h"
#include "Engine/Template/Register.h"

namespace lg {

void SkinInfoDataConfig::CheckCfgDic() {
    // Size alone decides whether the index is current, so code that edits skinInfoData after a
    // lookup must clear mCfgDic to have it rebuilt.
    if (mCfgDic.size() == size_t(kIndexedRecords)) return;
    // A short table was refused when it was loaded; a table built in code may
    // still be short, and then only the records it has are indexed.
    size_t count = std::min(skinInfoData.size(), size_t(kIndexedRecords));
    mCfgDic.clear();
    for (size_t i = 0; i < count; ++i) mCfgDic[skinInfoData[i].ID] = skinInfoData[i];
}

bool SkinInfoDataConfig::GetSkinCfg(int key, SkinInfoData& cfg) {
    CheckCfgDic();
    auto it = mCfgDic.find(key);
    // On a miss cfg keeps what the caller had in it.
    if (it == mCfgDic.end()) return false;
    cfg = it->second;
    return true;
}

int SkinInfoDataConfig::SkinCount() {
    CheckCfgDic();
    return int(mCfgDic.size());
}

int SkinInfoDataConfig::GetLevelRewardMaxLv() const {
    int maxLv = 1;
    for (const SkinInfoData& d : skinInfoData)
        if (d.getType == GetSkinType::LevelReward) maxLv = std::max(maxLv, d.getValue);
    return maxLv;
}

bool SkinInfoDataConfig::GetSkinIDByGetValue(int lv, int& skinID) const {
    skinID = 0;
    // This scan also covers records past the index, so a returned ID is not sure to be found by
    // GetSkinCfg.
    for (const SkinInfoData& d : skinInfoData) {
        if (d.getType == GetSkinType::LevelReward && d.getValue == lv) {
            skinID = d.ID;
            return true;
        }
    }
    return false;
}

bool SkinInfoDataConfig::Load(std::string_view path, SkinInfoDataConfig& out, std::string& error) {
    auto asset = Resources::Load<JsonAsset>(path, &error);
    if (!asset) return false;
    Json values = asset->json;
    // A top-level "comment" entry is allowed in the file and is dropped before the fields are
    // read. The erase works on a copy, leaving the loaded asset as it is.
    if (values.is_object()) values.erase("comment");
    // Reading into a local table leaves `out` untouched on each failure path.
    SkinInfoDataConfig read;
    LoadContext ctx;
    ctx.source = asset->path;
    try {
        ReadRecord(values, &read, typeid(SkinInfoDataConfig), ctx);
    } catch (const TemplateError& e) {
        error = e.what();
        return false;
    }
    if (read.skinInfoData.size() < size_t(kIndexedRecords)) {
        error = fmt::format("{}: the skin table holds {} record(s); the collection needs at least {}",
                            asset->path, read.skinInfoData.size(), kIndexedRecords);
        return false;
    }
    out = std::move(read);
    return true;
}

void FieldCodec<SkinInfoDataConfig>::Read(const Json& j, SkinInfoDataConfig& out, LoadContext& ctx) {
    if (!j.is_string()) ctx.Fail(std::string("expected the skin table's resource path, got ") + JsonKind(j));
    std::string error;
    if (!SkinInfoDataConfig::Load(j.get<std::string>(), out, error)) ctx.Fail(error);
}

LG_REGISTER_RECORD(SkinInfoData) {
    r.Field("ID", &SkinInfoData::ID);
    r.Field("skinTemplate", &SkinInfoData::skinTemplate);
    r.Field("icon", &SkinInfoData::icon);
    r.Field("getType", &SkinInfoData::getType);
    r.Field("getValue", &SkinInfoData::getValue);
}

LG_REGISTER_RECORD(SkinInfoDataConfig) { r.Field("skinInfoData", &SkinInfoDataConfig::skinInfoData); }

}  // namespace lg
