// Event parameters in their native forms.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "SDK/Bridge/Analytics.h"
#include "SDK/ORVEnums.h"

namespace lg::test {
namespace {

// `b` is put first, then `a`, then `b` again. The result still lists `b` before `a`, so a replaced
// key keeps its first place instead of moving to the end.
TEST(AnalyticsTest, TextMapsKeepTheirOrderAndAnEmptyMapStaysAMap) {
    EXPECT_EQ(Analytics::ToJavaHashMap(ORVEventMap{{"b", "2"}, {"a", "1"}, {"b", "3"}}).Describe(),
              "map{b=text:3, a=text:1}") << "a second put of a key replaces its value";
    EXPECT_EQ(Analytics::ToJavaHashMap(ORVEventMap{}).Describe(), "map{}");
}

// A bool boxes as i32, 1 or 0, and `int64_t(1) << 40` comes out whole as 1099511627776. The
// enumeration `d` and the short `j` are left out of the map with an info line; the empty `e` is
// left out without one.
TEST(AnalyticsTest, ValuesOfAnyKindBoxByTheirExactType) {
    LogCapture log;
    NativeValue map = Analytics::ToJavaHashMap(ORVAnyMap{{"a", int32_t(3)},
                                                         {"b", true},
                                                         {"c", 2.5f},
                                                         {"d", StageResult::StageFail},
                                                         {"e", std::any()},
                                                         {"f", int64_t(1) << 40},
                                                         {"g", 0.25},
                                                         {"h", std::string("x")},
                                                         {"i", false},
                                                         {"j", short(2)}});
    EXPECT_EQ(map.Describe(), "map{a=i32:3, b=i32:1, c=f32:2.5, f=i64:1099511627776, g=f64:0.25, h=text:x, i=i32:0}");
    EXPECT_EQ(log.Count(LogLevel::Info), 2) << "one line for the enumeration, one for the short";
}

TEST(AnalyticsTest, ListsAndJsonObjects) {
    EXPECT_EQ(Analytics::ToJavaList({"x", "y"}).Describe(), "list[text:x, text:y]");
    nlohmann::json doc = {{"level", 3}, {"name", "a"}};
    EXPECT_EQ(Analytics::jsonObjectFromJava(Analytics::AndroidJavaJsonObject(doc)), doc);
    LogCapture log;
    // `[1, 2]` is valid JSON but not an object, and an i32 is not text, so both give null.
    EXPECT_TRUE(Analytics::jsonObjectFromJava(NativeValue("[1, 2]")).is_null());
    EXPECT_TRUE(Analytics::jsonObjectFromJava(NativeValue(int32_t(1))).is_null());
}

// One bad value refuses the whole set: `y` would fit alone, but the object `x` and the list `z`
// cost an error line each and nothing is stored.
TEST(AnalyticsTest, PrePropertiesRefuseNestedValuesAndKeepNothing) {
    LogCapture log;
    Analytics::RegisterPreProperties({{"x", {{"inner", 1}}}, {"y", true}, {"z", {1, 2}}});
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(Analytics::GetPreProperties().is_null());
}

}  // namespace
}  // namespace lg::test
