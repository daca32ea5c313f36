// What crosses JNI besides calls: text as UTF-16 in both directions
// (characters outside the basic plane included, which JNI's modified UTF-8
// would break), and Java values of every kind coming back.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Engine/Text/Utf8.h"
#include "tests/Jni/JniFixture.h"

namespace lg::test {
namespace {

std::string CodePoints(std::string_view utf8) {
    std::string out;
    for (char32_t cp : utf8::Decode(utf8)) out += fmt::format("{}U+{:04X}", out.empty() ? "" : " ", uint32_t(cp));
    return out;
}

TEST_F(JniBridgeTest, TextWithEmojiAndCjkSurvivesBothWays) {
    const std::string texts[] = {
        "\xF0\x9F\x8E\x89 \xE5\x8B\x9D\xE5\x88\xA9",           // party popper, "勝利"
        "\xF0\x9D\x84\x9E \xE4\xB8\xAD\xE6\x96\x87 caf\xC3\xA9",  // musical symbol, "中文", café
        "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB",           // a joined emoji sequence
        std::string("nul\0inside", 10),
        "",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(*Script("codePoints", {text}).Text(), CodePoints(text)) << "Java received each code point";
        EXPECT_EQ(*Script("echo", {text}).Text(), text) << "and it came back whole";
    }
    EXPECT_EQ(*Script("madeInJava").Text(), "\xF0\x9F\x8E\x89 \xE5\x8B\x9D\xE5\x88\xA9 \xF0\x9D\x84\x9E");
    EXPECT_EQ(*Script("loneSurrogate").Text(), "a\xEF\xBF\xBD" "b") << "what UTF-8 cannot hold is U+FFFD";
    EXPECT_EQ(*Script("codePoints", {"bad \xFF byte"}).Text(), "U+0062 U+0061 U+0064 U+0020 U+FFFD U+0020 U+0062 U+0079 U+0074 U+0065");

    // Through the bridge, in a map key and value too.
    ORVNativeInterface& bridge = Bridge();
    ClearJavaCalls();
    bridge.onEvent(texts[0], ORVEventMap{{texts[1], texts[2]}});
    EXPECT_EQ(JavaCalls(), std::vector<std::string>{"onEvent(text:" + texts[0] + ", map{" + texts[1] + "=text:" +
                                                    texts[2] + "})"});
}

TEST_F(JniBridgeTest, JavaValuesOfEveryKindComeBackTyped) {
    const NativeValue v = Script("mixedMap");
    const NativeMap* map = v.Map();
    ASSERT_TRUE(map) << v.Describe();
    EXPECT_EQ(map->Get("count")->Describe(), "i32:3");
    EXPECT_EQ(map->Get("big")->Describe(), "i64:5000000000");
    EXPECT_EQ(map->Get("ratio")->Describe(), "f32:0.5");
    EXPECT_EQ(map->Get("exact")->Describe(), "f64:0.25");
    EXPECT_EQ(map->Get("on")->Describe(), "bool:true");
    EXPECT_EQ(map->Get("name")->Describe(), "text:Line Guard");
    EXPECT_EQ(map->Get("none")->Describe(), "null");
    EXPECT_EQ(map->Get("list")->Describe(), "list[text:a, i32:2]") << "a short widens to an int";
    EXPECT_EQ(map->Size(), 8u);
}

}  // namespace
}  // namespace lg::test
