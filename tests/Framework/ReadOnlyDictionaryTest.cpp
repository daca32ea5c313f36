// A read-only view answers from the wrapped map and refuses every change.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Framework/Util/ReadOnlyDictionary.h"

namespace lg::test {
namespace {

using Dict = ReadOnlyDictionary<std::string, int>;

// Wraps a std::map in a view and checks that reads give the map's own answers, while the changing
// calls throw and leave the map alone. The view keeps no copy, so the map has to outlive it.
TEST(ReadOnlyDictionaryTest, ReadsComeFromTheWrappedMap) {
    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    Dict view(map);
    EXPECT_TRUE(view.IsReadOnly());
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
    EXPECT_EQ(view["b"], 2);
    // An absent key throws; std::map's own operator[] would insert a default value instead.
    EXPECT_THROW(view["z"], std::out_of_range);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(view.TryGetValue("z", value));
    EXPECT_TRUE(view.ContainsKey("a"));
    EXPECT_TRUE(view.Contains({"a", 1}));
    // The whole pair is compared: "a" is there, but with 1.
    EXPECT_FALSE(view.Contains({"a", 2}));

    std::vector<std::pair<std::string, int>> array(3);
    view.CopyTo(array, 1);
    EXPECT_EQ(array[1], (std::pair<std::string, int>{"a", 1}));
    EXPECT_EQ(array[2], (std::pair<std::string, int>{"b", 2}));
    // Two pairs from index 2 would need four slots and the array has three. From index 1, above,
    // they fit exactly.
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);
    EXPECT_THROW(view.CopyTo(array, 9), std::out_of_range);

    map["c"] = 3;  // never copied: the view sees it
    int sum = 0;
    for (const auto& [k, v] : view) sum += v;
    // 1 + 2 from the start, plus the 3 added after the view was made.
    EXPECT_EQ(sum, 6);
}

TEST(ReadOnlyDictionaryTest, EveryChangeIsRefusedAndTheMapStaysAsItWas) {
    const std::map<std::string, int> original{{"a", 1}, {"b", 2}};
    std::map<std::string, int> map = original;
    Dict view(map);
    const std::pair<std::string, int> pair{"a", 1};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"add", [&] { view.Add("c", 3); }},        {"add pair", [&] { view.Add(pair); }},
        {"set", [&] { view.Set("a", 9); }},        {"remove", [&] { view.Remove("a"); }},
        {"remove pair", [&] { view.Remove(pair); }}, {"clear", [&] { view.Clear(); }},
    };
    for (const auto& [what, change] : changes) {
        try {
            change();
            // Reached only when the change returns normally. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << what << " went through";
        } catch (const NotSupportedError& e) {
            EXPECT_STREQ(e.what(), Dict::kReadOnlyMessage) << what;
        }
        EXPECT_EQ(map, original) << what;
    }
}

}  // namespace
}  // namespace lg::test
