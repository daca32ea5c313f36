// The module's decisions as tables: the bubble, the skin-piece cadence, the
// bonus level list, the pieces a skin gets and the level-end reward.

#include <gtest/gtest.h>

#include <climits>

#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Module/MMOModuleRules.h"

namespace lg::test {
namespace {

// Checks the module's decision functions with plain values, without a world or a running module.
// Each test feeds a table or a few calls to one function and compares the result, and the rows sit
// at the edges: the level where a cadence changes, the count where a reward drops, and integers at
// the ends of their range. The functions get everything they need as arguments, so the rows do not
// depend on their order.
TEST(MMOModuleRulesTest, TheBubbleIsDueAtMultiplesOfTheDeltaOncePerLevel) {
    struct Case {
        int level, delta, last;
        bool due;
    };
    // Level 7 with delta 3 leaves a remainder, and level 9 was already shown. A delta of 0 answers
    // false instead of dividing, and a negative one works like its positive: 6 with -3 is due.
    // INT_MIN % -1 overflows int, so that row must be settled without taking this remainder in
    // int.
    for (const Case& c : {Case{3, 3, 0, true}, Case{6, 3, 3, true}, Case{7, 3, 6, false}, Case{9, 3, 9, false},
                          Case{5, 0, 0, false}, Case{0, 0, -1, false}, Case{4, -1, 3, true}, Case{4, -1, 4, false},
                          Case{6, -3, 0, true}, Case{INT_MIN, -1, INT_MIN, false}, Case{INT_MAX, 1, 0, true}}) {
        EXPECT_EQ(MMOModuleRules::IsBubbleDue(c.level, c.delta, c.last), c.due)
            << "level " << c.level << " delta " << c.delta << " last " << c.last;
    }
}

TEST(MMOModuleRulesTest, SkinPiecesComeEveryThirdThenFifthThenTenthLevel) {
    struct Case {
        int level;
        bool pieces;
    };
    // 33 divides by 3 but lies past 30, where steps of five apply; 65 divides by 5 but lies past
    // 60, where steps of ten apply. 0 is a multiple of everything and answers true.
    for (const Case& c : {Case{1, false}, Case{3, true}, Case{29, false}, Case{30, true}, Case{33, false},
                          Case{35, true}, Case{60, true}, Case{63, false}, Case{65, false}, Case{70, true},
                          Case{80, true}, Case{120, true}, Case{0, true}}) {
        EXPECT_EQ(MMOModuleRules::IsSkinPieceLevel(c.level), c.pieces) << c.level;
    }
}

TEST(MMOModuleRulesTest, TheBonusLevelListKeepsTheWholeNumbers) {
    struct Case {
        const char* text;
        std::vector<int> levels;
    };
    // An entry that is no whole int is dropped as a whole: 7.5 does not become 7, and 99999999999
    // is above the int maximum of 2147483647. Order and duplicates stay, and a blank after a comma
    // is accepted.
    for (const Case& c : {Case{"", {}}, Case{"5", {5}}, Case{"5,10, 15", {5, 10, 15}}, Case{"5,x,,7.5,9", {5, 9}},
                          Case{",", {}}, Case{"-3,99999999999,4", {-3, 4}}, Case{"20,20", {20, 20}}}) {
        EXPECT_EQ(MMOModuleRules::ParseBonusLevels(c.text), c.levels) << "'" << c.text << "'";
    }
}

TEST(MMOModuleRulesTest, ASkinGetsTenPiecesBelowItsReduceCountThenTwo) {
    EXPECT_EQ(MMOModuleRules::SkinPieceAddCount(0, 20), 10);
    // The count held before the gift decides: 19 is below 20 and still gets ten. With a reduce
    // count of 0 no count from 0 up lies below it, so the small gift applies from the start.
    EXPECT_EQ(MMOModuleRules::SkinPieceAddCount(19, 20), 10);
    EXPECT_EQ(MMOModuleRules::SkinPieceAddCount(20, 20), 2);
    EXPECT_EQ(MMOModuleRules::SkinPieceAddCount(5, 0), 2);
}

TEST(MMOModuleRulesTest, SkinCandidatesRunFromTheLastRowAndSkipFullSkins) {
    MMODataSkin a, b, c;
    a.SkinID = 2, a.MaxCount = 30, a.Ratio = 1;
    b.SkinID = 3, b.MaxCount = 40, b.Ratio = 2;
    c.SkinID = 4, c.MaxCount = 50, c.Ratio = 3;
    using List = std::vector<std::pair<int, float>>;
    EXPECT_EQ(MMOModuleRules::SkinPieceCandidates({&a, &b, &c}, {0, 0, 0}), (List{{4, 3.f}, {3, 2.f}, {2, 1.f}}));
    // The counts belong to the rows by position, not by SkinID. Here 30 of 30 and 50 of 50 are
    // full and 39 of 40 is not, so SkinID 3 alone stays. The next check shows that 55 of 50 counts
    // as full too.
    EXPECT_EQ(MMOModuleRules::SkinPieceCandidates({&a, &b, &c}, {30, 39, 50}), (List{{3, 2.f}}));
    EXPECT_TRUE(MMOModuleRules::SkinPieceCandidates({&a, &b, &c}, {30, 40, 55}).empty());
}

TEST(MMOModuleRulesTest, TheLevelEndRewardFollowsTheCollectTarget) {
    struct Case {
        int diamond, level;
        std::optional<int> target;
        int base, reward;
    };
    // The rows turn on the target less 200. From level 4 on the base counts three times: balance 0
    // with base 300 gives 900, which reaches 800, so a third of the gap is paid, 266. If the sum
    // stays below that mark, the base is paid. Nearer the target the reward falls to 10, then 3,
    // then 1.
    const std::vector<Case> cases = {
        {0, 5, std::nullopt, 300, 1000},   // no open collect task
        {0, 5, 0, 300, 1000},              // a target of 0
        {0, 5, 1000, 300, 266},            // 0 + 900 >= 800: max(800 / 3, 10)
        {0, 2, 1000, 100, 100},            // 0 + 100 < 800: the base
        {4850, 10, 5000, 400, 10},         // 4850 + 1200 >= 4800, below 4900
        {4700, 10, 5000, 400, 33},         // max(100 / 3, 10)
        {4790, 10, 5000, 400, 10},         // max(10 / 3, 10)
        {4920, 10, 5000, 400, 3},          // below 4950
        {4960, 10, 5000, 400, 1},          // at the target's last 50
        {9000, 10, 5000, 400, 1},          // past the target
        {0, 3, 1000, 700, 700},            // level 3: no multiplier, 700 < 800
        {0, 3, 1000, 800, 266},            // level 3: the base alone reaches 800
        {0, 81, 5000, 1, 1},               // past the table: base 1
        {0, 4, 1000, 0, 1},                // a base of 0 still pays at least 1
        // Hostile values neither overflow nor pay outside [1, INT_MAX].
        {INT_MAX, 4, INT_MAX, INT_MAX, 1},
        {INT_MIN, 4, INT_MAX, INT_MAX, 1431655698},  // (2^32 - 201) / 3, exact in 64 bits
        {INT_MIN, 4, INT_MAX, 0, 1},                 // far below: the base, 0, paid as 1
        {0, 4, INT_MIN, INT_MAX, 1},
        {0, 4, 1000, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        // The message prints a missing target as -1, since reading an empty optional is not
        // allowed.
        EXPECT_EQ(MMOModuleRules::RewardDiamondOfLevel(c.diamond, c.level, c.target, c.base), c.reward)
            << "balance " << c.diamond << " level " << c.level << " target " << c.target.value_or(-1) << " base "
            << c.base;
    }
}

}  // namespace
}  // namespace lg::test
