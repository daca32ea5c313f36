// Sheet cell parsers: splitting rules, empty items, numbers, and the three
// ways a cell can be wrong.

#include <gtest/gtest.h>

#include "Framework/Config/SheetGenCommonFunc.h"

namespace lg::test {
namespace {
using S = SheetGenCommonFunc;

// Feeds cell texts to static parsers and compares the containers they return. One separator splits
// a list; nested cells take a second one for the parts of an item. A cell that cannot be read
// makes the whole call throw, so no partial result comes back.
TEST(SheetGenCommonFuncTest, ListsSplitEveryPart) {
    EXPECT_EQ(S::GetListString("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    // Empty text is one empty item and not an empty list. The number list below needs the marker
    // to come out empty.
    EXPECT_EQ(S::GetListString("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(S::GetListInt("3, -5,+8", ','), (std::vector<int>{3, -5, 8}));
    EXPECT_TRUE(S::GetListInt(S::kNoListMarker, ',').empty());
    EXPECT_EQ(S::GetListFloat("0.5|-2|1e2", '|'), (std::vector<float>{0.5f, -2.0f, 100.0f}));
}

TEST(SheetGenCommonFuncTest, VectorsTakeTheirFirstParts) {
    EXPECT_EQ(S::GetVector2("1,2,9", ','), (Vec2{1, 2}));
    EXPECT_EQ(S::GetVector3("1,2,3", ','), (Vec3{1, 2, 3}));
    EXPECT_EQ(S::GetVector4("1,2,3,4.5", ','), (Vec4{1, 2, 3, 4.5f}));
    std::vector<Vec2> two = S::GetListVector2("1|2;;3|4", ';', '|');
    EXPECT_EQ(two, (std::vector<Vec2>{{1, 2}, {3, 4}})) << "empty items are skipped";
    EXPECT_EQ(S::GetListVector4("1|2|3|4", ';', '|'), (std::vector<Vec4>{{1, 2, 3, 4}}));
}

TEST(SheetGenCommonFuncTest, DictionariesFillMissingPartsWithBlanks) {
    // Splits into "" and "5". The blank key reads as 0, and a missing value part is filled with 0.
    EXPECT_EQ(S::GetDictIntInt(";5", ';', '|'), (std::unordered_map<int, int>{{0, 0}, {5, 0}}));
    EXPECT_EQ(S::GetDictStringString("k", ';', '|'), (std::unordered_map<std::string, std::string>{{"k", ""}}));
    // Parts after the second are ignored.
    EXPECT_EQ(S::GetDictStringInt("gold|5|extra;gems|2", ';', '|'),
              (std::unordered_map<std::string, int>{{"gold", 5}, {"gems", 2}}));
    EXPECT_EQ(S::GetDictIntString("1|a;2", ';', '|'), (std::unordered_map<int, std::string>{{1, "a"}, {2, ""}}));
    EXPECT_EQ(S::GetDictIntFloat("1|0.5", ';', '|'), (std::unordered_map<int, float>{{1, 0.5f}}));
    EXPECT_EQ(S::GetDictStringFloat("x", ';', '|'), (std::unordered_map<std::string, float>{{"x", 0.0f}}));
}

TEST(SheetGenCommonFuncTest, BadCellsFailTheCall) {
    EXPECT_THROW(S::GetListInt("1,,2", ','), std::invalid_argument) << "an empty part is no number";
    EXPECT_THROW(S::GetListInt("1.5", ','), std::invalid_argument);
    // Above 2147483647, the largest int; overflow is reported as invalid_argument and not as
    // out_of_range.
    EXPECT_THROW(S::GetListInt("99999999999", ','), std::invalid_argument);
    EXPECT_THROW(S::GetListFloat("1,2x", ','), std::invalid_argument);
    EXPECT_THROW(S::GetVector3("1,2", ','), std::out_of_range);
    // GetListVector2 skips an empty item, while this parser throws on it.
    EXPECT_THROW(S::GetListVector3("1|2|3;;4|5|6", ';', '|'), std::out_of_range) << "an empty item";
    EXPECT_THROW(S::GetDictStringInt("a|1;a|2", ';', '|'), std::invalid_argument) << "a repeated key";
    // The separator is there, so the value part exists and is empty. A part that is missing
    // altogether, as in "5", gives 0.
    EXPECT_THROW(S::GetDictIntInt("5|", ';', '|'), std::invalid_argument) << "a value part that is empty";
}

}  // namespace
}  // namespace lg::test
