// The guarded JSON read every reader shares, and the field reader saved
// records use: what they refuse, the one line they give, and what a damaged
// field reads as.

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Json/JsonFields.h"
#include "Engine/Json/JsonRead.h"

namespace lg::test {
namespace {

using Json = nlohmann::json;

// Feeds damaged, oversized and deeply nested text to ParseJson and checks that a failure comes
// back as an empty optional with the reason in the caller's string. Values that do parse go
// through JsonInt, JsonWhole and JsonFloat, which give nothing when the value does not suit the
// type. JsonFields reads whole objects on top of that: it leaves or repairs the caller's variables
// and adds a line to a shared list of problems, which readers made for nested objects also write
// to.
std::string Repeat(const std::string& piece, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

TEST(JsonReadTest, RefusesWhatTheLibraryWouldThrowOrRecurseOnWithOnePlainLine) {
    // Only the "too large" row uses this limit: 65 spaces and two braces make 67 bytes against 64.
    JsonLimits small;
    small.maxBytes = 64;
    struct Case {
        const char* what;
        std::string text;
        JsonLimits limits;
        const char* error;  // a part of the line; null: it reads
    };
    // The rows with 128 and 129 brackets pin the depth limit as inclusive. The unclosed row must
    // fail for its depth, not its missing ends, so the depth has to be noticed before the end of
    // the text is.
    const Case cases[] = {
        {"a number past the double range", R"({"gravity": [0, 1e999]})", {}, "number overflow"},
        {"a negative one", "[-1e999]", {}, "number overflow"},
        {"nesting of 100000", std::string(100000, '[') + std::string(100000, ']'), {}, "nested deeper than 128"},
        {"unclosed deep nesting", Repeat("{\"a\": ", 100000), {}, "nested deeper than 128"},
        {"nesting at the limit", std::string(128, '[') + std::string(128, ']'), {}, nullptr},
        {"one past it", std::string(129, '[') + std::string(129, ']'), {}, "nested deeper"},
        {"cut short", R"({"a": [1, 2)", {}, "not valid JSON: parse error"},
        {"a comment where none is allowed", "// note\n{}", {}, "not valid JSON"},
        {"too large", std::string(65, ' ') + "{}", small, "too large: 67 bytes, at most 64"},
        {"empty", "", {}, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        std::optional<Json> j = ParseJson(c.text, error, c.limits);
        if (!c.error) {
            EXPECT_TRUE(j.has_value()) << error;
            continue;
        }
        EXPECT_FALSE(j.has_value());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The library starts its exception texts with a tag in brackets; the line shown to a user
        // must not carry it.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << "no library tag: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(JsonReadTest, TheErrorLineIsShortAndPrintableWhateverTheBytes) {
    std::string error;
    // The string never closes and ends in a byte that is not valid UTF-8. The library's own
    // message quotes the token it was reading, which here would be 100000 characters long.
    EXPECT_FALSE(ParseJson("[\"" + std::string(100000, 'x') + "\xFF", error));
    EXPECT_LT(error.size(), 300u);
    // A byte such as 0xFF fails whether char is signed or not: as -1 it is below 0x20, as 255 it
    // is above 0x7F. The cast prints its number instead of the raw byte.
    for (char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(c);
}

TEST(JsonReadTest, CommentsReadWhereAllowed) {
    JsonLimits limits;
    // Comments are off by default, as the refused "// note" row above shows, so a reader has to
    // ask for them.
    limits.comments = true;
    std::string error;
    std::optional<Json> j = ParseJson("// a level\n{\"a\": /* one */ 1}", error, limits);
    ASSERT_TRUE(j) << error;
    EXPECT_EQ((*j)["a"], 1);
}

TEST(JsonReadTest, NumbersReadOnlyWhenTheyFit) {
    // These lie just past the edges: 2^64 - 1, one above the largest int and one below the
    // smallest.
    const Json big = Json::parse("18446744073709551615"), past = Json::parse("2147483648"),
               low = Json::parse("-2147483649"), half = 1.5, huge = 1e300;
    EXPECT_EQ(JsonInt(Json(7)), 7);
    EXPECT_FALSE(JsonInt(past));
    EXPECT_FALSE(JsonInt(low));
    EXPECT_FALSE(JsonInt(half)) << "not cut to 1";
    EXPECT_FALSE(JsonInt(Json("7")));
    // A plain cast of 2^64 - 1 to int64_t would give -1.
    EXPECT_EQ(JsonWhole(big), std::numeric_limits<int64_t>::max()) << "saturated, not wrapped";
    EXPECT_EQ(JsonWhole(low), -2147483649LL);
    EXPECT_FALSE(JsonWhole(half));
    EXPECT_EQ(JsonFloat(half), 1.5f);
    EXPECT_EQ(JsonFloat(big), float(18446744073709551615.0));
    EXPECT_FALSE(JsonFloat(huge)) << "past the float range: not infinity";
    EXPECT_FALSE(JsonFloat(Json(true)));
}

TEST(JsonFieldsTest, EachDamagedFieldCostsOnlyItselfAndIsNamed) {
    const Json j = Json::parse(R"({"Key": "ten", "Count": -5, "Big": 9223372036854775808, "Level": 99999,
        "On": 1, "List": [3, "x", -1, 4], "Sub": 7, "Fine": 12})");
    std::vector<std::string> problems;
    JsonFields fields(j, "", problems);
    // Most starting values differ from what the reader should write, so a clamp (3 to 0) or a
    // fallback (1 to 12) cannot be mistaken for an untouched variable.
    int key = 0, count = 3, big = 0, level = 1, fine = 0, missing = 42;
    bool on = true;
    std::vector<int> list;
    fields.Int("Key", key, 0);
    fields.Int("Count", count, 0);
    fields.Int("Big", big, 0);
    fields.Int("Level", level, 1, 80, 12);
    fields.Int("Fine", fine);
    fields.Int("Missing", missing);
    fields.Bool("On", on);
    // Bad entries are dropped and the rest close up, but the problems name the index in the source
    // list: "x" is List[1] and -1, below the minimum of 0, is List[2].
    fields.IntList("List", list, 0);
    // A value that is not an object still yields a reader, so callers can go on without a check.
    JsonFields sub = fields.Object("Sub");
    EXPECT_FALSE(sub.IsObject());
    EXPECT_EQ(key, 0) << "kept its default";
    EXPECT_EQ(count, 0) << "clamped";
    EXPECT_EQ(big, std::numeric_limits<int>::max()) << "clamped, not wrapped";
    EXPECT_EQ(level, 12) << "out of range: the given fallback";
    EXPECT_EQ(fine, 12);
    EXPECT_EQ(missing, 42) << "missing: untouched, and no problem";
    EXPECT_TRUE(on);
    EXPECT_EQ(list, (std::vector<int>{3, 4}));
    const char* named[] = {"Key: \"ten\" is not a whole number; it reads as 0", "Count: -5 is below 0; it reads as 0",
                           "Big: ", "Level: 99999 is not from 1 to 80; it reads as 12", "On: ", "List[1]: ", "List[2]: ",
                           "Sub: "};
    // Problems come in the order of the reads. The count must match before the loop indexes both
    // lists.
    ASSERT_EQ(problems.size(), std::size(named));
    for (size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].rfind(named[i], 0), 0u) << problems[i];
}

TEST(JsonFieldsTest, NestedFieldsAreNamedByTheirPath) {
    const Json j = Json::parse(R"({"Levels": {"1": {"Cur": "x"}}})");
    std::vector<std::string> problems;
    JsonFields fields(j, "", problems);
    // The entry is passed by value, yet its problem lands in the list above. Its name joins the
    // outer field, the key and the inner field with dots.
    fields.Object("Levels").ForEach([](const std::string&, JsonFields entry) {
        int cur = 1;
        entry.Int("Cur", cur);
    });
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("Levels.1.Cur: ", 0), 0u) << problems[0];
}

}  // namespace
}  // namespace lg::test
