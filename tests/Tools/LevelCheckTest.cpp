// The level checker on small fixture levels (tests/fixtures/LevelCheck):
// one sound level and one broken level per kind of problem, each under its
// own Level row, with the hint asset Hints/CheckHints.

#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Config/LevelCfg.h"
#include "Game/Data/UserInfoSettings.h"
#include "tools/levelcheck/HintRules.h"
#include "tools/levelcheck/LevelChecker.h"

namespace lg::levelcheck {
namespace {

// Fills the Level and Language tables with one row per case, runs LevelChecker over the fixture
// levels and looks for the expected text in the problems it reports. The table kCases feeds both
// SetUp, which makes the rows, and the first test, which checks the outcomes. The last test calls
// HintLineProblems directly with hand-made rules and needs neither tables nor resources. A level's
// row id is this base plus its number, so level 2 is looked up as 100002.
constexpr int kBasic = 100000;

struct LevelCase {
    int number;
    const char* templateName;  // null: no Level row
    const char* titleKey;
    const char* expected;  // a part of the one problem line; null: no problem
};

// Titles: "Title_Ok" stands for a sound title of the level's own (all four
// texts), "Title_NoKorean" lacks one, "Title_Gone" has no row, "Title_Twin"
// has level 1's English text.
const LevelCase kCases[] = {
    {1, "Sound", "Title_Ok", nullptr},
    {2, nullptr, nullptr, "Level 2 (100002): the Level table has no row"},
    {3, "Nowhere", "Title_Ok", "no template at Levels/Basic/Nowhere"},
    {4, "Sound", "", "its row has no title key"},
    {5, "Sound", "Title_Gone", "its title 'Title_Gone' has no row in the Language table"},
    {6, "Sound", "Title_NoKorean", "its title 'Title_NoKorean' has no Korean text"},
    {7, "NoReferee", "Title_Ok", "has no referee (RefreeLogic)"},
    {8, "TwoReferees", "Title_Ok", "has 2 referees (RefreeLogic) at /Referee, /Judge"},
    {9, "InactiveReferee", "Title_Ok", "its referee at /Referee is inactive"},
    {10, "MissingReference", "Title_Ok", "template does not build"},
    {11, "MissingOperation", "Title_Ok", "no operation 'Swap'"},
    {12, "DeepReferee", "Title_Ok", "RefreeLogic at /Logic/Referee stands 2 level(s) below the root, not 1"},
    {13, "ShallowSpawner", "Title_Ok", "TimedCreateItem at /Spawner stands 1 level(s) below the root, not 2"},
    {14, "ShallowHand", "Title_Ok", "LevelTip at /LevelTip stands 1 level(s) below the root, not 2"},
    {15, "DeepParticleZone", "Title_Ok", "ActionTrigger at /Props/Group/Zone stands 3 level(s) below the root, not 2"},
    {16, "ShallowPlainZone", "Title_Ok", nullptr},
    {17, "NoHint", "Title_Ok", "has no hint record named 'NoHint'"},
    {18, "HintShort", "Title_Ok", "shorter than the drawer's minimum 0.5"},
    {19, "HintLong", "Title_Ok", "longer than the drawer's maximum 15"},
    {20, "HintBlocked", "Title_Ok", "hint point 2 (1.50, -4.40) lies on blocked ground"},
    {21, "HintButton", "Title_Ok", "hint point 0 (-2.80, 4.40) lies over the button Btn_Back"},
    {22, "Sound", "Title_Twin", "its title 'Title_Twin' is also level 1's (English 'Fine 1')"},
    // The coin bar is no button of the in-level screen, but the drawer takes no press there either.
    {23, "HintCoinBar", "Title_Ok", "hint point 0 (1.50, 5.70) lies under the UI (TopBar): the drawer starts no stroke"},
    // The reward module's entry buttons on the fixed overlay take the press for its users
    // (Robux), and for players who may still enter an invitation code.
    {24, "HintEntryButton", "Title_Ok", "hint point 0 (2.80, 2.40) lies under the UI (Button_Robux)"},
    {25, "HintInvitation", "Title_Ok", "hint point 0 (2.80, -0.60) lies under the UI (Button_Invitation)"},
};

class LevelCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture folder comes first, followed by the game's own resources and the generated
        // ones; the checker needs more than the fixtures, as the test without the start scene
        // shows.
        Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/LevelCheck", LG_RESOURCES_DIR,
                             std::string(LG_GENERATED_DIR) + "/Resources"});
        Layers::ResetDefaults();
        // The tables are singletons shared by the whole test process, so rows left by an earlier
        // test would count as levels or titles here.
        LevelCfgMgr::Instance().Clear();
        LanguageCfgMgr::Instance().Clear();
        auto& titles = LanguageCfgMgr::Instance().Dict();
        for (const LevelCase& c : kCases)
            if (c.templateName) {
                LevelCfg row;
                row.levelId = kBasic + c.number;
                row.templateName = c.templateName;
                row.titleKey = c.titleKey;
                // Each sound level gets a title of its own: level 7 uses Title_Ok_7 with the
                // English text 'Fine 7'. With one shared title these levels would be reported for
                // repeating each other's English text, as level 22 is on purpose.
                if (row.titleKey == "Title_Ok") {
                    const std::string n = std::to_string(c.number);
                    row.titleKey += "_" + n;
                    titles[row.titleKey] = {row.titleKey, "好" + n, "Fine " + n, "良い" + n, "좋은" + n};
                }
                // The same valid countdown is given to each row, so it adds no difference between
                // the cases.
                row.countdownSeconds = 5;
                LevelCfgMgr::Instance().Dict()[row.levelId] = row;
            }
        // The plain key is not used by the rows made above, which carry a number; it serves the
        // extra row that a later test adds.
        titles["Title_Ok"] = {"Title_Ok", "好", "Fine", "良い", "좋은"};
        // The row exists and only its Korean text is empty, which sets this case apart from
        // Title_Gone, a key with no row at all.
        titles["Title_NoKorean"] = {"Title_NoKorean", "不", "Unfinished", "未完", ""};
        // Its English text equals the one made above for level 1, though the key and the other
        // texts differ, so the clash has to be found by text and not by key.
        titles["Title_Twin"] = {"Title_Twin", "双", "Fine 1", "双子", "쌍둥이"};
    }
    // Empties the shared tables so that tests run later in the same process do not find these
    // made-up levels and titles.
    void TearDown() override {
        LevelCfgMgr::Instance().Clear();
        LanguageCfgMgr::Instance().Clear();
    }
    // Lives as long as the fixture, so messages logged while levels are checked are captured
    // during the whole test.
    LogCapture mQuiet;
};

TEST_F(LevelCheckTest, EachBrokenLevelGetsOneLineNamingItsProblem) {
    LevelChecker checker("Hints/CheckHints");
    ASSERT_TRUE(checker.SetupProblems().empty()) << checker.SetupProblems()[0];
    for (const LevelCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << c.number);
        std::vector<Problem> problems = checker.CheckLevel(c.number);
        // Sound cases matter as much as broken ones: level 16 shows that a zone at the shallower
        // depth is accepted when it is a plain one.
        if (!c.expected) {
            EXPECT_TRUE(problems.empty()) << problems[0].Line();
            continue;
        }
        // Exactly one problem is demanded, so a fixture level may break one rule only, and one
        // fault must not set off further reports.
        ASSERT_EQ(problems.size(), 1u) << problems[0].Line() << " / " << problems.back().Line();
        EXPECT_NE(problems[0].Line().find(c.expected), std::string::npos) << problems[0].Line();
        // A problem is printed as one line, so its text must hold no line break.
        EXPECT_EQ(problems[0].Line().find('\n'), std::string::npos);
    }
}

TEST_F(LevelCheckTest, EveryBasicLevelIsCheckedAndMissingOnesAreReported) {
    // A row past the last Basic level is checked too.
    LevelCfg extra;
    // This is the number just past the last Basic level, 81 when there are 80. It has a row, so
    // the checker has to take its numbers from the table as well as from the fixed range.
    extra.levelId = kBasic + UserInfoSettings::kBasicLevelCount + 1;
    extra.templateName = "Sound";
    extra.titleKey = "Title_Ok";
    LevelCfgMgr::Instance().Dict()[extra.levelId] = extra;

    LevelChecker checker("Hints/CheckHints");
    std::vector<int> numbers = checker.LevelNumbers();
    // The count together with the first and last number shows that levels without a row are still
    // listed.
    ASSERT_EQ(numbers.size(), size_t(UserInfoSettings::kBasicLevelCount + 1));
    EXPECT_EQ(numbers.front(), 1);
    EXPECT_EQ(numbers.back(), UserInfoSettings::kBasicLevelCount + 1);

    std::vector<Problem> all = checker.CheckAll();
    // Rows exist for level 1 and levels 3 to 25, which is 24 of the 80 Basic levels, so 56 reports
    // are due: 55 for levels 26 to 80 and one for level 2.
    int missingRows = 0;
    for (const Problem& p : all) missingRows += p.what == "the Level table has no row";
    // Levels 26..80 and 2 have no row in the fixture table.
    EXPECT_EQ(missingRows, UserInfoSettings::kBasicLevelCount - 25 + 1);
    // The extra level is sound and its English title 'Fine' matches none of the numbered ones, so
    // being past the Basic range must not count as a problem in itself.
    for (const Problem& p : all) EXPECT_NE(p.levelNumber, UserInfoSettings::kBasicLevelCount + 1) << p.Line();
}

TEST_F(LevelCheckTest, WithoutTheStartSceneNothingIsCheckedAndEveryLevelSaysSo) {
    // Only the fixture folder is left as a root, so the start scene cannot be found. This has to
    // come before the checker is made, because its setup problems are read straight afterwards.
    Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/LevelCheck"});
    LevelChecker checker("Hints/CheckHints");
    EXPECT_FALSE(checker.SetupProblems().empty());
    // Level 1 is sound in the other tests. An empty list here would pass it as good although
    // nothing was looked at, so the answer must say that it cannot be checked.
    std::vector<Problem> problems = checker.CheckLevel(1);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].what.find("cannot be checked"), std::string::npos) << problems[0].Line();
}

// An empty expected list stands for a line that keeps the rules; otherwise the parts must match
// the problems one to one in the same order.
struct LineCase {
    const char* name;
    std::vector<Vec2> points;
    std::vector<std::string> expected;  // parts of each problem, in order
};

TEST(HintLineTest, LengthLimitsAreInclusiveAndOnlyTheFirstBadPointIsNamed) {
    // The UI takes presses over the buttons (y > 6) and over a bar at x > 3.
    HintRules rules;
    rules.minLength = 0.5f;
    rules.maxLength = 15.0f;
    rules.isBlocked = [](Vec2 p) { return p.y < -4.0f; };
    // Above y = 6 this answer and the next one are both non-empty. A stroke begun there is still
    // expected to give one problem, the one naming the button, and not a second for the UI.
    rules.buttonAt = [](Vec2 p) { return p.y > 6.0f ? std::string("Btn_Back") : std::string(); };
    // The bar at x > 3 has no button, so it separates the two rules: it matters for the point
    // where the press begins and not for points the stroke passes later.
    rules.uiAtPress = [](Vec2 p) { return p.x > 3.0f || p.y > 6.0f ? std::string("TopBar") : std::string(); };
    // Length is summed along the segments: the longest allowed line is 5 + 5 + 5 = 15, although
    // its ends are only 5 apart. Points are numbered from 0, so in the case of two blocked points
    // the first bad one, at y = -4.5, is point 1 and the next goes unnamed. A blocked point and a
    // button in one line are separate kinds, so both are reported, blocked ground first.
    const LineCase cases[] = {
        {"exactly the minimum", {{0, 0}, {0.5f, 0}}, {}},
        {"exactly the maximum", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, {}},
        {"one point", {{0, 0}}, {"has 1 point(s)"}},
        {"no point", {}, {"has 0 point(s)"}},
        {"just short", {{0, 0}, {0.49f, 0}}, {"0.490 long, shorter"}},
        {"just long", {{0, 0}, {15.01f, 0}}, {"15.010 long, longer"}},
        {"two blocked points", {{0, -3}, {0, -4.5f}, {0, -5}}, {"point 1 (0.00, -4.50) lies on blocked ground"}},
        {"blocked and over a button", {{0, -4.5f}, {0, 6.5f}}, {"blocked ground", "button Btn_Back"}},
        {"started under the bar", {{3.5f, 0}, {2.5f, 0}}, {"point 0 (3.50, 0.00) lies under the UI (TopBar)"}},
        {"held over the bar after the press", {{2.5f, 0}, {3.5f, 0}}, {}},
        {"started over a button", {{0, 6.5f}, {1, 6.5f}}, {"point 0 (0.00, 6.50) lies over the button Btn_Back"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems = HintLineProblems(c.points, rules);
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ(problems.size(), c.expected.size()) << (problems.empty() ? "" : problems[0]);
        for (size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
    }
}

}  // namespace
}  // namespace lg::levelcheck
