// What the module keeps of typed names and codes, and the one-argument fill
// of remote and table texts.

#include <gtest/gtest.h>

#include <string>

#include "MMO/Core/MMOInputText.h"

namespace lg::test {
namespace {

struct Case {
    const char* raw;
    const char* clean;
};

TEST(MMOInputTextTest, NamesLoseBlanksControlsAndLineBreaks) {
    const Case cases[] = {
        {"builder_kid", "builder_kid"},
        {"builder kid", "builderkid"},
        {"   ", ""},                       // only the removed text: no name
        {"\n\t\r", ""},                     // only controls: no name
        {"ab\ncd\r\nef", "abcdef"},         // a pasted line break never reaches the service
        {"a\x7f" "b\xc2\x85" "c", "abc"},   // DEL and a C1 control
        {"na\xe2\x80\xa8me", "name"},       // the line separator
        {"\xe5\xb0\x8f\xe6\x98\x8e", "\xe5\xb0\x8f\xe6\x98\x8e"},  // letters of any script stay
        {"ab\xff", "ab\xef\xbf\xbd"},       // a malformed byte is mended, not passed on
    };
    for (const Case& c : cases) EXPECT_EQ(MMOInputText::CleanName(c.raw), c.clean) << c.raw;
}

TEST(MMOInputTextTest, NamesAreCutAtTheLimitOnACharacterBoundary) {
    EXPECT_EQ(MMOInputText::CleanName(std::string(50, 'x')), std::string(MMOInputText::kNameMaxLength, 'x'));
    // Blanks go first, so they do not count against the limit.
    EXPECT_EQ(MMOInputText::CleanName("a b c d e f g h i j k l m n o p q r s t u v"), "abcdefghijklmnopqrst");
    // Twenty-one three-byte characters: twenty whole ones are kept.
    std::string wide;
    for (int i = 0; i < 21; ++i) wide += "\xe3\x81\x82";
    const std::string kept = MMOInputText::CleanName(wide);
    EXPECT_EQ(kept.size(), 60u);
    EXPECT_EQ(kept, wide.substr(0, 60));
}

TEST(MMOInputTextTest, CodesAreTrimmedAndCut) {
    const Case cases[] = {
        {"AB12CD", "AB12CD"},
        {"  AB12CD \n", "AB12CD"},
        {"\xe3\x80\x80" "AB12CD" "\xc2\xa0", "AB12CD"},  // wide and no-break blanks around a pasted code
        {"AB 12", "AB 12"},                             // a blank inside is the player's: the service refuses it
        {"\t\n ", ""},
        {"0123456789ABCDEFGHIJ", "0123456789ABCDEF"},
    };
    for (const Case& c : cases) EXPECT_EQ(MMOInputText::CleanCode(c.raw), c.clean) << c.raw;
}

TEST(MMOInputTextTest, OnlyTheFirstPlaceholderIsFilledAndNothingElseIsAPattern) {
    const Case cases[] = {
        {"Join me! Code: {0}", "Join me! Code: X7Q2ZK"},
        {"{0} and {0}", "X7Q2ZK and X7Q2ZK"},
        {"No code here", "No code here"},
        {"{1} {{0}} %s %n {", "{1} {X7Q2ZK} %s %n {"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MMOInputText::FillFirstArgument(c.raw, "X7Q2ZK"), c.clean) << c.raw;
    // The argument is never read as a pattern either.
    EXPECT_EQ(MMOInputText::FillFirstArgument("[{0}]", "{0}"), "[{0}]");
}

}  // namespace
}  // namespace lg::test
