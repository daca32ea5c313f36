#pragma once
// Checks every Basic level the game can play against its data: the Level
// row, the template at the runner's path, the title in all four languages
// (and no language's text the same as an earlier level's title),
// the template's own checks (TemplateChecks.h) and the level's hint
// (HintRules.h: length, blocked ground, buttons). Reads the tables already
// loaded (LevelCfgMgr, LanguageCfgMgr) and the resources of the current roots.
//
//   LevelChecker checker;
//   for (const Problem& p : checker.CheckAll()) fmt::print("{}\n", p.Line());

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Game/Hint/LevelTipConfig.h"

namespace lg {
class BasicLevelLogic;
class LanguageCfg;
class SceneObject;
}  // namespace lg

namespace lg::levelcheck {

class LevelStage;

struct Problem {
    int levelNumber = 0;
    std::string what;
    /// "Level 7 (100007): what"
    std::string Line() const;
};

class LevelChecker {
public:
    /// Resource paths the checker reads.
    static constexpr const char* kStartScene = "Scenes/Start";
    static constexpr const char* kHintAsset = "Hints/BasicHints";
    static constexpr const char* kLevelTypeName = "Basic";

    /// Reads the runner's settings from the Start scene and the hint asset at `hintAsset`.
    explicit LevelChecker(const std::string& hintAsset = kHintAsset);
    ~LevelChecker();

    /// Problems that stop every check (no Start scene, no stage); empty when none.
    const std::vector<std::string>& SetupProblems() const { return mSetupProblems; }

    /// The level numbers checked: 1 to the last Basic level, and every
    /// further Basic row of the Level table.
    std::vector<int> LevelNumbers() const;
    std::vector<Problem> CheckAll();
    std::vector<Problem> CheckLevel(int number);

private:
    /// The earlier levels whose title has a text of `title` in the same
    /// language, each with those languages and texts.
    std::vector<std::pair<int, std::string>> EarlierTwins(int number, const LanguageCfg& title) const;
    void CheckHint(int number, const std::string& levelName, std::vector<Problem>& out);

    std::unique_ptr<SceneObject> mStartScene;  // built, never woken: the runner's settings
    BasicLevelLogic* mRunner = nullptr;
    LevelTipConfig mHints;
    std::unique_ptr<LevelStage> mStage;
    std::vector<std::string> mSetupProblems;
};

}  // namespace lg::levelcheck
