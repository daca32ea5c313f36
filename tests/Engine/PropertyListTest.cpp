// The XML property-list reader: every value kind, the XML it must read past,
// and the damaged documents it must refuse with a reason, never a crash.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Storage/PropertyList.h"

namespace lg::test {
namespace {

using namespace std::chrono;

// Feeds property-list text to PropertyList::Parse and checks either the values it returns or the
// reason it gives for refusing. This helper serves documents that must parse: it reports a failure
// with the reason and the text, then returns a default value so the caller can go on. One test
// reads a document holding every value kind, and the other goes through damaged ones. As<T> gives
// a pointer into the parsed value, so that value has to outlive what is read from it.
PropertyValue MustParse(std::string_view xml) {
    std::string error;
    std::optional<PropertyValue> v = PropertyList::Parse(xml, error);
    EXPECT_TRUE(v) << error << "\n" << xml;
    return v.value_or(PropertyValue());
}

TEST(PropertyListTest, ReadsEveryValueKindInFileOrder) {
    const char* xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://example.org/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n"
                      "<!-- the app's settings -->\n"
                      "<dict>\n"
                      "  <key>name</key>\t<string>Line &amp; Guard &lt;3 &#x1F600; &#20013;</string>\n"
                      "  <key>count</key><integer>-42</integer>\n"
                      "  <key>big</key><integer>9007199254740993</integer>\n"
                      "  <key>ratio</key><real>2.5e-1</real>\n"
                      "  <key>on</key><true/>\n"
                      "  <key>off</key><false></false>\n"
                      "  <key>since</key><date>2024-02-29T23:59:58Z</date>\n"
                      "  <key>blob</key><data>\n    SGVs\n    bG8=\n  </data>\n"
                      "  <key>list</key><array><string>a</string><integer>1</integer><array/></array>\n"
                      "  <key>inner</key><dict><key>k</key><string><![CDATA[<raw & kept>]]></string></dict>\n"
                      "  <key>empty</key><string/>\n"
                      "  <key>count</key><integer>7</integer>\n"
                      "</dict>\n"
                      "</plist>\n";
    // Kept in a variable because d and everything reached through it point into it.
    const PropertyValue top = MustParse(xml);
    const PropertyDict* d = top.As<PropertyDict>();
    ASSERT_TRUE(d);
    std::vector<std::string> keys;
    for (const auto& [k, v] : d->entries) keys.push_back(k);
    // The document has twelve keys, with count written twice, as -42 and later as 7. Eleven stay,
    // and count keeps its second place but holds 7.
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "count", "big", "ratio", "on", "off", "since", "blob", "list",
                                              "inner", "empty"}))
        << "a repeated key replaces the value in its first place";
    // The numeric references become UTF-8: hexadecimal 1F600 gives four bytes and decimal 20013,
    // which is hexadecimal 4E2D, gives three.
    EXPECT_EQ(*d->Get("name")->As<std::string>(), "Line & Guard <3 \xF0\x9F\x98\x80 \xE4\xB8\xAD");
    EXPECT_EQ(*d->Get("count")->As<int64_t>(), 7);
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold, so a detour
    // through floating point would change it.
    EXPECT_EQ(*d->Get("big")->As<int64_t>(), 9007199254740993LL);
    // An exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(*d->Get("ratio")->As<double>(), 0.25);
    EXPECT_EQ(*d->Get("on")->As<bool>(), true);
    EXPECT_EQ(*d->Get("off")->As<bool>(), false);
    // February 29 exists in 2024, so the date check must know leap years.
    EXPECT_EQ(*d->Get("since")->As<sys_seconds>(),
              sys_days(year(2024) / February / 29) + hours(23) + minutes(59) + seconds(58));
    // The line breaks and spaces inside the data are skipped: SGVs gives Hel and bG8= gives lo.
    EXPECT_EQ(d->Get("blob")->As<PropertyBytes>()->bytes, "Hello");
    const PropertyArray* list = d->Get("list")->As<PropertyArray>();
    ASSERT_TRUE(list);
    // Must hold before the element at index 2 is read.
    ASSERT_EQ(list->items.size(), 3u);
    EXPECT_TRUE(list->items[2].As<PropertyArray>()->items.empty());
    // Inside CDATA the angle brackets and the ampersand are plain text, not markup.
    EXPECT_EQ(*d->Get("inner")->As<PropertyDict>()->Get("k")->As<std::string>(), "<raw & kept>");
    EXPECT_EQ(*d->Get("empty")->As<std::string>(), "");

    EXPECT_EQ(d->Get("since")->ToText(), "2024-02-29T23:59:58Z");
    EXPECT_EQ(d->Get("list")->ToText(), "[a, 1, []]");
    EXPECT_EQ(d->Get("ratio")->ToText(), "0.25");
    // Widened to a double, this float is about 0.10000000149. The text must still be the short
    // form that a person would write.
    EXPECT_EQ(PropertyValue(0.1f).ToText(), "0.1");

    // The temporary value lives until the whole comparison is done, so the pointer into it is
    // still good.
    EXPECT_EQ(*MustParse("<string>bare</string>").As<std::string>(), "bare") << "a value without <plist> around it";
}

TEST(PropertyListTest, DamagedDocumentsAreRefusedWithTheLine) {
    struct Row {
        const char* xml;
        const char* why;
    };
    std::string nested;
    // One level more than allowed. Every array is closed again, so the depth is the only thing
    // wrong with it.
    for (int i = 0; i < PropertyList::kMaxDepth + 1; ++i) nested += "<array>";
    for (int i = 0; i < PropertyList::kMaxDepth + 1; ++i) nested += "</array>";
    // Each row pairs a document with a part of the reason expected for it. Among them are a number
    // beyond 64 bits, a February 30, and hexadecimal D800, which is half of a surrogate pair and
    // no character by itself.
    const Row rows[] = {
        {"", "ends where a value was due"},
        {"<plist><dict><key>a</key><string>x</string>", "<dict> does not end"},
        {"<plist><array><true/>", "<array> does not end"},
        {"<plist><dict></array></plist>", "</dict> was due"},
        {"<plist><dict><key>a</key></dict></plist>", "a value was due"},
        {"<plist><dict><string>x</string></dict></plist>", "where a <key> was due"},
        {"<plist><integer>12x</integer></plist>", "no whole number"},
        {"<plist><integer>99999999999999999999</integer></plist>", "no whole number"},
        {"<plist><real>1,5</real></plist>", "no real number"},
        {"<plist><date>2024-02-30T00:00:00Z</date></plist>", "no date"},
        {"<plist><date>2024-01-01 00:00:00</date></plist>", "no date"},
        {"<plist><data>@@@@</data></plist>", "not Base64"},
        {"<plist><true>yes</true></plist>", "holds text"},
        {"<plist><color>red</color></plist>", "no element of a property list"},
        {"<plist><string>&nbsp;</string></plist>", "no entity"},
        {"<plist><string>&#xD800;</string></plist>", "no character"},
        {"<plist><string>a &amp b</string></plist>", "starts no reference"},
        {"<plist/>", "holds no value"},
        {"<plist><string>a</string></plist><plist/>", "after the end"},
        {"<!-- open", "comment does not end"},
        {"<plist><string>a</string>", "</plist> was due"},
        {"<plist version=1.0><string>a</string></plist>", "without quotes"},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(PropertyList::Parse(r.xml, error)) << r.xml;
        EXPECT_NE(error.find(r.why), std::string::npos) << r.xml << " -> " << error;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
    }
    std::string error;
    EXPECT_FALSE(PropertyList::Parse(nested, error));
    EXPECT_NE(error.find("nest too deep"), std::string::npos) << error;
    EXPECT_FALSE(PropertyList::Parse("<plist>\n\n<bogus/></plist>", error));
    EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    EXPECT_FALSE(PropertyList::ReadFile("/nonexistent/OrvaneConfig.plist", error));
    // A file that cannot be found has no line to name, so the whole message is compared, without a
    // prefix.
    EXPECT_EQ(error, "there is no such file");
}

}  // namespace
}  // namespace lg::test
