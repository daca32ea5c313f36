/*
 * Follows each level number through the data the game would use: table row, title texts, template,
 * placed level, hint record. The constructor prepares what all checks share, namely the runner for
 * its path and naming rules, the hint table and the stage; CheckLevel then walks one level and
 * CheckAll joins the results. Faults that leave nothing further to judge end a level's check
 * early, while title faults are gathered and the check goes on. EarlierTwins relies on
 * LevelNumbers being in ascending order.
 */
#include "tools/levelcheck/LevelChecker.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Template.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/LevelType.h"
#include "Game/Data/UserInfoSettings.h"
#include "Game/Level/BasicLevelLogic.h"
#include "tools/levelcheck/HintRules.h"
#include "tools/levelcheck/LevelStage.h"
#include "tools/levelcheck/TemplateChecks.h"

namespace lg::levelcheck {
namespace {

// Level 7 becomes 100007. LevelNumbers undoes this with division and remainder, which holds only
// while a number stays below kLevelIdFactor.
int LevelIdOf(int number) {
    return int(LevelType::Basic) * UserInfoSettings::kLevelIdFactor + number;
}

/// The four texts of a title, by language name.
std::vector<std::pair<const char*, const std::string*>> Texts(const LanguageCfg& row) {
    // The pointers lead into `row`, so the list must not outlive it. The fixed order lets
    // EarlierTwins compare two rows index by index.
    return {{"Chinese", &row.Chinese}, {"English", &row.English}, {"Japanese", &row.Japanese}, {"Korean", &row.Korean}};
}

}  // namespace

std::string Problem::Line() const {
    return fmt::format("Level {} ({}): {}", levelNumber, LevelIdOf(levelNumber), what);
}

LevelChecker::LevelChecker(const std::string& hintAsset) {
    // The runner's path format and copy-name marker, as the Start scene sets them.
    std::string error;
    auto start = Resources::Load<Template>(kStartScene, &error);
    if (start) {
        mStartScene = SceneObject::CreateDetached("Start");
        // mRunner points into the tree owned by mStartScene and must not be used after it.
        // Inactive objects are searched too, as the scene is never woken.
        if (start->Instantiate(mStartScene.get(), &error))
            mRunner = mStartScene->GetComponentInChildren<BasicLevelLogic>(/*includeInactive=*/true);
    }
    // Covers three cases: the scene does not load, does not instantiate, or holds no
    // BasicLevelLogic. The stage is still built afterwards, so both setup faults show in one run.
    if (!mRunner) mSetupProblems.push_back(fmt::format("{} has no level runner: {}", kStartScene, error));

    mHints = LevelTipConfig::Load(hintAsset);
    mStage = std::make_unique<LevelStage>();
    if (!mStage->Ready()) mSetupProblems.push_back(mStage->Error());
}

// Defined here, where LevelStage and SceneObject are complete types, as the unique_ptr members
// need for deletion; the header only declares them.
LevelChecker::~LevelChecker() = default;

// The set merges the fixed range with the table's rows, drops duplicates and sorts. Numbers in the
// range stay in even without a row, so that CheckLevel can report the row as absent.
std::vector<int> LevelChecker::LevelNumbers() const {
    std::set<int> numbers;
    for (int n = 1; n <= UserInfoSettings::kBasicLevelCount; ++n) numbers.insert(n);
    for (const auto& [id, row] : LevelCfgMgr::Instance().Dict())
        if (id / UserInfoSettings::kLevelIdFactor == int(LevelType::Basic))
            numbers.insert(id % UserInfoSettings::kLevelIdFactor);
    numbers.erase(0);  // the type's own id is no level
    return {numbers.begin(), numbers.end()};
}

std::vector<Problem> LevelChecker::CheckAll() {
    std::vector<Problem> all;
    for (int number : LevelNumbers()) {
        std::vector<Problem> level = CheckLevel(number);
        all.insert(all.end(), level.begin(), level.end());
    }
    return all;
}

// Looks only backwards, so a shared title is reported once, on the later level: if 3 and 9 share
// an English text, 9 names 3 and 3 stays silent. Empty texts never match, or two untranslated
// titles would count as twins.
std::vector<std::pair<int, std::string>> LevelChecker::EarlierTwins(int number, const LanguageCfg& title) const {
    std::vector<std::pair<int, std::string>> twins;
    for (int other : LevelNumbers()) {
        if (other >= number) break;
        const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(LevelIdOf(other));
        const LanguageCfg* theirs = row ? LanguageCfgMgr::Instance().GetDataByID(row->titleKey) : nullptr;
        // An earlier level without a row or title is passed over here; its own check reports that.
        if (!theirs) continue;
        std::string same;
        const auto mine = Texts(title), others = Texts(*theirs);
        for (size_t i = 0; i < mine.size(); ++i)
            if (!mine[i].second->empty() && *mine[i].second == *others[i].second)
                same += fmt::format("{}{} '{}'", same.empty() ? "" : ", ", mine[i].first, *mine[i].second);
        if (!same.empty()) twins.emplace_back(other, std::move(same));
    }
    return twins;
}

std::vector<Problem> LevelChecker::CheckLevel(int number) {
    std::vector<Problem> out;
    auto add = [&](std::string what) { out.push_back({number, std::move(what)}); };
    if (!mSetupProblems.empty()) {
        // Every level asked for repeats the setup faults, so none looks sound for want of a check.
        // The return also guards the uses of mRunner below, which may be null here.
        for (const std::string& p : mSetupProblems) add("cannot be checked: " + p);
        return out;
    }

    const LevelCfg* row = LevelCfgMgr::Instance().GetDataByID(LevelIdOf(number));
    if (!row) {
        add("the Level table has no row");
        return out;
    }
    if (row->titleKey.empty()) {
        add("its row has no title key");
    } else if (const LanguageCfg* title = LanguageCfgMgr::Instance().GetDataByID(row->titleKey); !title) {
        add(fmt::format("its title '{}' has no row in the Language table", row->titleKey));
    } else {
        for (const auto& [language, text] : Texts(*title))
            if (text->empty()) add(fmt::format("its title '{}' has no {} text", row->titleKey, language));
        for (const auto& [earlier, languages] : EarlierTwins(number, *title))
            add(fmt::format("its title '{}' is also level {}'s ({})", row->titleKey, earlier, languages));
    }

    // The runner builds the path itself, so the checker looks where the game would.
    const std::string path = mRunner->LevelPath(kLevelTypeName, row->templateName);
    std::string error;
    auto level = Resources::Load<Template>(path, &error);
    if (!level) {
        add(fmt::format("no template at {}: {}", path, error));
        return out;
    }
    std::vector<std::string> templateProblems = TemplateProblems(*level);
    // Moving the texts out leaves the vector's size as it was, so the empty() test after it still
    // tells whether there were problems.
    for (std::string& p : templateProblems) add(std::move(p));
    if (!templateProblems.empty()) return out;  // the hint is judged on a sound level only

    SceneObject* placed = mStage->Place(*level, error);
    if (!placed) {
        add("does not place: " + error);
        return out;
    }
    // Hints are keyed by the level's name and not its number, so the placed object's name first
    // goes through the runner's normalizing. Place comes before this because CheckHint takes its
    // rules from the same stage.
    CheckHint(number, mRunner->NormalizedName(placed->Name()), out);
    return out;
}

void LevelChecker::CheckHint(int number, const std::string& levelName, std::vector<Problem>& out) {
    LvTipCfg hint;
    if (!mHints.GetLvCfg(levelName, hint)) {
        out.push_back({number, fmt::format("has no hint record named '{}'", levelName)});
        return;
    }
    std::vector<Vec2> points;
    points.reserve(hint.linePoints.size());
    for (const Vec3& p : hint.linePoints) points.push_back({p.x, p.y});
    // A record that exists but has no points is not passed over: HintLineProblems reports it as
    // having 0 points.
    for (std::string& p : HintLineProblems(points, mStage->Rules())) out.push_back({number, std::move(p)});
}

}  // namespace lg::levelcheck
