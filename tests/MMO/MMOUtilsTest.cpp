// The module's utilities: the weighted pick, masked ids, icons, the text
// formatter, the calendar and the seeded random source.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "Engine/Core/Log.h"
#include "MMO/Core/MMOClock.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOTaskType.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Weights = std::vector<std::pair<std::string, float>>;

// Checks the module's stateless helpers mostly through tables of input and expected output, and
// its shared sources by controlling them first. The random source is seeded before draws that are
// compared or counted, the formatter's memory of reported patterns is cleared before warnings are
// counted, and the clock is given a fixed source that is removed again afterwards. Tally() turns
// repeated weighted picks into counts per key, so that chances can be checked as shares of the
// draws.
std::map<std::string, int> Tally(const Weights& weights, int draws) {
    std::map<std::string, int> tally;
    for (int i = 0; i < draws; ++i) {
        std::optional<std::string> key = MMOUtils::RandomPick(weights);
        // An empty pick gets a key of its own, so it shows up as a shortfall in the other counts.
        ++tally[key ? *key : "<none>"];
    }
    return tally;
}

TEST(MMORandomPickTest, ChanceFollowsWeightAndZeroWeightsAreNeverDrawn) {
    MMORandom::Seed(7);
    std::map<std::string, int> tally = Tally({{"A", 1.0f}, {"B", 3.0f}}, 8000);
    // B holds 3 of the total weight of 4, hence 0.75. The spread over 8000 draws is about 0.005,
    // so 0.02 leaves roughly four times that.
    EXPECT_NEAR(tally["B"] / 8000.0, 0.75, 0.02);
    EXPECT_EQ(tally["A"] + tally["B"], 8000);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A weight that is zero, negative, NaN or infinite is never drawn, first place or not.
    for (const Weights& w : {Weights{{"A", 0.0f}, {"B", 2.0f}}, Weights{{"A", -5.0f}, {"B", 2.0f}},
                             Weights{{"A", nan}, {"B", 2.0f}}, Weights{{"A", inf}, {"B", 2.0f}}}) {
        // The unusable weight stands first, where a running sum would meet it at once; a NaN or
        // infinity added to the total would spoil the later comparisons.
        std::map<std::string, int> only = Tally(w, 500);
        EXPECT_EQ(only["B"], 500) << w[0].second;
    }
}

TEST(MMORandomPickTest, NothingToDrawGivesNoItem) {
    for (const Weights& w : {Weights{}, Weights{{"A", 0.0f}, {"B", 0.0f}}, Weights{{"A", -1.0f}}}) {
        EXPECT_FALSE(MMOUtils::RandomPick(w).has_value()) << w.size();
    }
    // Numbers as keys: no item is not the key 0.
    EXPECT_FALSE(MMOUtils::RandomPick(std::vector<std::pair<int, float>>{{0, 0.0f}}).has_value());
}

TEST(MMORandomTest, ASeedRepeatsItsDrawsAndRangesStayInBounds) {
    MMORandom::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(MMORandom::Range(30, 40));
    MMORandom::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(MMORandom::Range(30, 40), first[size_t(i)]);
    for (int v : first) {
        EXPECT_GE(v, 30);
        EXPECT_LT(v, 40);
    }
    EXPECT_EQ(MMORandom::Range(30, 31), 30);
    // The upper bound is exclusive, so 30 to 30 holds no value. An empty or reversed range gives
    // back its lower bound.
    EXPECT_EQ(MMORandom::Range(30, 30), 30);
    EXPECT_EQ(MMORandom::Range(30, 10), 30);
    int lowest = INT32_MAX, highest = INT32_MIN;
    for (int i = 0; i < 2000; ++i) {
        // The width of this range does not fit in an int, so computing it as one would overflow.
        // Seeing both signs shows that the draws reach across the range.
        int v = MMORandom::Range(INT32_MIN, INT32_MAX);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_GT(highest, 0);
}

TEST(MMOMaskedIDTest, MasksTheSecondToFourthCharacterWhereverTheyRecur) {
    struct Case {
        const char* id;
        const char* masked;
    };
    // The second to fourth characters are taken as one run, and each occurrence of that run
    // becomes three stars: "abcdbcd" has the run "bcd" twice and gives "a" plus six stars. A
    // shorter run still gives three stars, as "ab" shows, which hides how short the id is. A
    // single letter has no run and stays as it is.
    for (const Case& c : {Case{"", ""}, Case{"a", "a"}, Case{"ab", "a***"}, Case{"abcd", "a***"},
                          Case{"abcdefg", "a***efg"}, Case{"abcdbcd", "a******"},
                          // Multi-byte characters count as one and are never cut.
                          Case{"\xC3\xA9t\xC3\xA9s\xC3\xA9", "\xC3\xA9***\xC3\xA9"}, Case{"\xE7\x8E\xA9\xE5\xAE\xB6", "\xE7\x8E\xA9***"},
                          Case{"a\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80xyz", "a***xyz"},
                          // Malformed bytes are mended, not passed on half.
                          Case{"a\xFF" "bcde", "a***de"}}) {
        // In the last case the bad byte counts as one character, so the run is that byte, "b" and
        // "c", and "de" is left.
        EXPECT_EQ(MMOUtils::GetMaskedID(c.id), c.masked) << c.id;
    }
}

TEST(MMOTextFormatTest, FillsPlaceholdersAndLeavesFaultsReadable) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* out;
        bool logs;
    };
    // Doubled braces stand for literal ones. A placeholder that cannot be filled is copied as
    // written while the rest is still filled, so "{x} {0}" gives "{x} a". The twenty-digit index
    // is too large even for 64 bits, and format suffixes such as ":F2" count as faults.
    const std::vector<Case> cases = {
        {"{0} of {1}", {"3", "10"}, "3 of 10", false},
        {"{1}-{0}-{1}", {"a", "b"}, "b-a-b", false},
        {"{{0}} is {0}", {"x"}, "{0} is x", false},
        {"no placeholders", {}, "no placeholders", false},
        {"missing {2}", {"a"}, "missing {2}", true},
        {"open { brace", {"a"}, "open { brace", true},
        {"{0", {"a"}, "{0", true},
        {"{x} {0}", {"a"}, "{x} a", true},
        {"close } brace {0}", {"a"}, "close } brace a", true},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}", true},
        {"{0:F2}", {"a"}, "{0:F2}", true},
    };
    for (const Case& c : cases) {
        // A bad pattern is reported once and then remembered, so the memory is cleared to keep the
        // cases independent of each other.
        MMOTextFormat::ResetReports();
        LogCapture log;
        EXPECT_EQ(MMOTextFormat::Format(c.pattern, c.args), c.out) << c.pattern;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.logs ? 1 : 0) << c.pattern;
    }
}

TEST(MMOTextFormatTest, ABadPatternLogsOnceAndNumbersIgnoreTheLocale) {
    MMOTextFormat::ResetReports();
    LogCapture log;
    for (int i = 0; i < 5; ++i) MMOTextFormat::Format("bad {3}", 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(MMOTextFormat::Format("{0}_{1}_{2}", "Task1", -1, 2025), "Task1_-1_2025");
    EXPECT_EQ(MMOTextFormat::Format("{0}%", 12.5), "12.5%");
    // NaN is shown as 0, so a failed calculation does not put "nan" on the screen.
    EXPECT_EQ(MMOTextFormat::Format("{0}", std::nan("")), "0");
}

TEST(MMOClockTest, DayOfYearAcrossMonthAndYearEnds) {
    using namespace std::chrono;
    struct Case {
        year_month_day date;
        int dayOfYear;
    };
    // In the leap year 2024, 1 March is 31 + 29 + 1 = 61; in 2023 it is 31 + 28 + 1 = 60.
    for (const Case& c : {Case{2024y / January / 1, 1}, Case{2024y / February / 29, 60}, Case{2024y / March / 1, 61},
                          Case{2023y / March / 1, 60}, Case{2024y / December / 31, 366},
                          Case{2025y / December / 31, 365}}) {
        // One minute before local midnight, a mix-up with another time zone could tip the date
        // into the next day.
        MMODate d = MMOClock::DateOf(local_days(c.date) + hours(23) + minutes(59));
        EXPECT_EQ(d.dayOfYear, c.dayOfYear) << int(c.date.year()) << "-" << unsigned(c.date.month());
        EXPECT_EQ(d.year, int(c.date.year()));
    }
    MMOClock::SetSource([] { return local_days(2024y / May / 5) + hours(12); });
    // 31 + 29 + 31 + 30 days up to the end of April, plus 5, make 126.
    EXPECT_EQ(MMOClock::Today(), (MMODate{2024, 5, 5, 126}));
    // Without this the fixed date would stay in force for later tests. The real date is unknown
    // here, so only a lower bound can be checked.
    MMOClock::SetSource({});
    EXPECT_GE(MMOClock::Today().year, 2024);
}

TEST(MMOTaskTypeTest, NamesAndNumbersParseAndUnknownNumbersAreUnknown) {
    EXPECT_EQ(ParseMMOTaskType("GetDiamond"), MMOTaskType::GetDiamond);
    EXPECT_EQ(ParseMMOTaskType("-2"), MMOTaskType::InviteUsers);
    EXPECT_EQ(ParseMMOTaskType("8"), MMOTaskType::ServerRank);
    EXPECT_FALSE(ParseMMOTaskType("getdiamond").has_value());
    EXPECT_FALSE(ParseMMOTaskType("9").has_value());
    EXPECT_FALSE(ParseMMOTaskType("").has_value());
    // The whole text has to match; a parser that stopped at the first non-digit would accept this
    // one.
    EXPECT_FALSE(ParseMMOTaskType("2 ").has_value());
    // The two conversions treat an unknown number differently: parsing text gives no value, while
    // this one gives Unknown.
    EXPECT_EQ(MMOTaskTypeOf(42), MMOTaskType::Unknown);
    EXPECT_EQ(MMOTaskTypeOf(-1), MMOTaskType::DailyReward);
    EXPECT_EQ(MMOTaskTypeName(MMOTaskType::DailyAds), "DailyAds");
}

class MMOIconTest : public WorldTest {};

TEST_F(MMOIconTest, IconPathsPerTypeAndSkinIconsOfTheGamesCharacters) {
    EXPECT_EQ(MMOUtils::TaskIconPath(int(MMOTaskType::DailyLevel)), MMOUtils::TaskIconPath(int(MMOTaskType::DailyAds)));
    EXPECT_EQ(MMOUtils::TaskIconPath(int(MMOTaskType::RiseRank)), MMOUtils::TaskIconPath(int(MMOTaskType::ServerRank)));
    EXPECT_NE(MMOUtils::TaskIconPath(int(MMOTaskType::GetDiamond)), MMOUtils::TaskIconPath(int(MMOTaskType::PassLevel)));
    // The path function does not check that there is an icon: Final gets the bare folder, and it
    // is LoadTaskIcon that turns this into an empty result.
    EXPECT_EQ(MMOUtils::TaskIconPath(int(MMOTaskType::Final)), "MMO/Sprites/TaskIcons/");
    EXPECT_EQ(MMOUtils::LoadTaskIcon(int(MMOTaskType::Final)), "");
    EXPECT_EQ(MMOUtils::LoadSkinIcon(3), "Sprites/Character/Skin_3/icon");
    EXPECT_EQ(MMOUtils::LoadSkinIcon(999), "");
}

}  // namespace
}  // namespace lg::test
