/*
 * Builds the table of built-in answers for the remote-configuration keys. The first call of
 * defaultParams reads the text defaults from the settings file, joins them with the numbers
 * written here and keeps the result for the rest of the run. ORVSDKNative copies that table at
 * start-up for its own fallbacks, while DefaultText searches it directly. Entries are stored under
 * the key's name, so a key needs its entry in the enum table before its default can be found.
 */
#include "SDK/ORVParamKey.h"

#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/Template/Register.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Util/SettingsRecord.h"

namespace lg {

// The key numbers have gaps (2 is followed by 5, and 6 by 9), so they can't serve as indexes into
// defaultParams. A new key needs an entry here as well as an add line there.
LG_REGISTER_ENUM(ORVParamKey, {{"LevelList", ORVParamKey::LevelList},
                               {"HasBlock", ORVParamKey::HasBlock},
                               {"SpecialLevel", ORVParamKey::SpecialLevel},
                               {"OnlineBasicLevels", ORVParamKey::OnlineBasicLevels},
                               {"ABTest_Group", ORVParamKey::ABTest_Group},
                               {"Level_InterSwitch", ORVParamKey::Level_InterSwitch},
                               {"SkinHideSwitch", ORVParamKey::SkinHideSwitch},
                               {"LineIsTrigger", ORVParamKey::LineIsTrigger},
                               {"ShowReviewLevel", ORVParamKey::ShowReviewLevel},
                               {"Invitable", ORVParamKey::Invitable},
                               {"ShareContent", ORVParamKey::ShareContent},
                               {"BonusLevel", ORVParamKey::BonusLevel},
                               {"BonusDiamond", ORVParamKey::BonusDiamond},
                               {"InviteCount", ORVParamKey::InviteCount},
                               {"InviteLevel", ORVParamKey::InviteLevel},
                               {"BubbleDelta", ORVParamKey::BubbleDelta},
                               {"MMOMovieSwitch", ORVParamKey::MMOMovieSwitch}});

std::string ORVParamKeyName(ORVParamKey key) { return EnumInfo::Name(key); }

namespace {

// The text defaults are a settings file; a missing one leaves them blank
// (one log line from the loader).
struct ORVTextDefaults {
    std::string LevelList = std::string(kBlankText);
    std::string ShareContent = std::string(kBlankText);
    std::string BonusLevel = std::string(kBlankText);
};

}  // namespace

// These field names are written out apart from the enum table, so renaming one of the three keys
// doesn't rename its field in the settings file.
LG_REGISTER_RECORD(ORVTextDefaults) {
    r.Field("LevelList", &ORVTextDefaults::LevelList);
    r.Field("ShareContent", &ORVTextDefaults::ShareContent);
    r.Field("BonusLevel", &ORVTextDefaults::BonusLevel);
}

const std::vector<std::pair<std::string, ORVParamValue>>& ORVParams::defaultParams() {
    // A function-local static is initialised once, even when several threads arrive together.
    // Later edits of the settings file therefore aren't seen until the next run.
    static const std::vector<std::pair<std::string, ORVParamValue>> params = [] {
        const ORVTextDefaults texts = LoadSettings<ORVTextDefaults>(kSettingsPath);
        std::vector<std::pair<std::string, ORVParamValue>> p;
        auto add = [&](ORVParamKey key, ORVParamValue value) { p.emplace_back(ORVParamKeyName(key), std::move(value)); };
        add(ORVParamKey::LevelList, texts.LevelList);
        add(ORVParamKey::HasBlock, 0);
        add(ORVParamKey::SpecialLevel, 4);
        // This text has no field in the settings record, so its default is blank whatever the file
        // holds.
        add(ORVParamKey::OnlineBasicLevels, std::string(kBlankText));
        add(ORVParamKey::ABTest_Group, 0);
        add(ORVParamKey::Level_InterSwitch, 2);
        add(ORVParamKey::SkinHideSwitch, 1);
        add(ORVParamKey::LineIsTrigger, 0);
        add(ORVParamKey::ShowReviewLevel, 6);
        add(ORVParamKey::Invitable, 0);
        add(ORVParamKey::ShareContent, texts.ShareContent);
        add(ORVParamKey::BonusLevel, texts.BonusLevel);
        add(ORVParamKey::BonusDiamond, 5000);
        add(ORVParamKey::InviteCount, 20);
        add(ORVParamKey::InviteLevel, 20);
        add(ORVParamKey::BubbleDelta, 3);
        // 1 only in runs whose debug panel is on, as the map is built.
        add(ORVParamKey::MMOMovieSwitch, DebugOptions::Enabled() ? 1 : 0);
        return p;
    }();
    return params;
}

// Walks the entries in order and compares whole names, case included: "BonusDiamond" holds the
// integer 5000 and gives "5000", while "bonusdiamond" gives the blank text.
std::string ORVParams::DefaultText(std::string_view keyName) {
    for (const auto& [name, value] : defaultParams()) {
        if (name != keyName) continue;
        if (const int32_t* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
        // With the integer ruled out, text is the one type left in the variant, so this get finds
        // what it asks for.
        return std::get<std::string>(value);
    }
    return std::string(kBlankText);
}

}  // namespace lg
