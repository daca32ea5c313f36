// The SDK's config-file kit on small files: the properties reader's line
// rules, the channel's file, the key mapping into the statics (values never
// in the log), the property list with every value kind, the prefixed stored
// values and dates, and the file read through a URL.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/DateText.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Core/Resources.h"
#include "SDK/Config/MaskedValue.h"
#include "SDK/Config/ORVFileTools.h"
#include "SDK/Config/ORVLoadConfig.h"
#include "SDK/Config/ORVLoadPlistConfig.h"
#include "SDK/Config/ORVProperties.h"
#include "SDK/Config/ORVUtils.h"
#include "SDK/Config/SDKConstants.h"
#include "SDK/Config/StaticStringsKey.h"
#include "SDK/ORVDebugger.h"
#include "support/TempDataDir.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

PropertiesMap Map(std::initializer_list<std::pair<std::string, std::string>> entries) { return PropertiesMap(entries); }

// A line is cut at its equals signs and kept when that gives one or two parts. One part is a key
// with an empty value, as `b`; three parts are dropped, as `c==` and a URL with a query in it.
// Blanks around key and value are trimmed. A `#` starts a comment only as the first visible
// character of a line, so `value # not a comment` stays whole.
TEST(ORVPropertiesTest, LineRules) {
    struct Row {
        const char* name;
        std::string text;
        PropertiesMap expected;
    };
    // The byte-order mark is a literal of its own because a hex escape takes in all hex digits
    // that follow: `\xBF` joined to `app_name` would swallow the `a`. The lone byte `\xE9` is not
    // valid UTF-8 and becomes U+FFFD, the bytes EF BF BD.
    const Row rows[] = {
        {"the four lines", "a = 1\nb\nc==\n\n", Map({{"a", "1"}, {"b", ""}})},
        {"CR LF", "a = 1\r\nb\r\n\r\n", Map({{"a", "1"}, {"b", ""}})},
        {"byte-order mark", "\xEF\xBB\xBF" "app_name=Line Guard\n", Map({{"app_name", "Line Guard"}})},
        {"comments", "# the app's keys\n! old style\n  # indented\nkey=value # not a comment\n",
         Map({{"key", "value # not a comment"}})},
        {"blanks and tabs", "\t \n  spaced key \t=\t spaced value  \n", Map({{"spaced key", "spaced value"}})},
        {"a later key replaces in its place", "a=1\nb=2\na=3\n", Map({{"a", "3"}, {"b", "2"}})},
        {"three parts", "url=https://x.org/?a=b\nok=1\n", Map({{"ok", "1"}})},
        {"empty sides", "=v\nk=\n", Map({{"", "v"}, {"k", ""}})},
        {"no final line feed", "last=yes", Map({{"last", "yes"}})},
        {"broken UTF-8", "name=caf\xE9\n", Map({{"name", "caf\xEF\xBF\xBD"}})},
        {"nothing", "", Map({})},
    };
    for (const Row& r : rows) EXPECT_EQ(ORVProperties::Parse(r.text), r.expected) << r.name;
    EXPECT_TRUE(ORVProperties::Load("/nonexistent/orvane.properties").empty());
}

class ConfigFilesTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        // Config files are looked up under the temporary folder, so a channel has a file when the
        // test wrote one. The statics and the log switch are shared by the whole process and have
        // to start from a known state.
        Resources::SetRoots({Dir()});
        StaticStringsKey::Reset();
        StaticOtherConfig::isSdkLogEnabled = true;
    }
    void TearDown() override {
        StaticStringsKey::Reset();
        UseTestResources();
        TempDataDirTest::TearDown();
    }
    void WriteConfig(AppChannel channel, const std::string& text) {
        // The path comes from the loader's own functions, so the file lands where the loader
        // looks. Channels with the same relative path overwrite each other's file.
        const fs::path file = fs::path(ORVLoadPropertiesConfig::BaseFolder()) / ORVLoadPropertiesConfig::RelativePath(channel);
        fs::create_directories(file.parent_path());
        WriteAll(file, text);
    }
};

// Google Play has a folder of its own, while the other channels used here share `Android/Channel`.
// That is why the file written for `HW007` answers for `AndroidRoot` below.
TEST_F(ConfigFilesTest, TheChannelChoosesTheFileAndAMissingOneGivesNoPairs) {
    EXPECT_EQ(ORVLoadPropertiesConfig::RelativePath(AppChannel::GooglePlay), "Android/GooglePlay/OrvaneConfig.properties");
    EXPECT_EQ(ORVLoadPropertiesConfig::RelativePath(AppChannel::GW002), "Android/Channel/OrvaneConfig.properties");
    {
        LogCapture log;
        // A channel without a file is an ordinary case: a log line and no error, unlike a missing
        // property list.
        EXPECT_TRUE(ORVLoadPropertiesConfig::GetOrvaneConfig(AppChannel::GooglePlay).empty());
        EXPECT_TRUE(log.Contains("holds no entries"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    WriteConfig(AppChannel::GooglePlay, "channel=GooglePlay\n");
    WriteConfig(AppChannel::HW007, "channel=China\r\npackage_name=com.lineguard\r\n");
    const std::vector<PlayerPrefPair> google = ORVLoadPropertiesConfig::GetOrvaneConfig(AppChannel::GooglePlay);
    ASSERT_EQ(google.size(), 1u);
    EXPECT_EQ(google[0].Key, "channel");
    EXPECT_EQ(google[0].Value.ToText(), "GooglePlay");
    const std::vector<PlayerPrefPair> other = ORVLoadPropertiesConfig::GetOrvaneConfig(AppChannel::AndroidRoot);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[1].Key, "package_name");
    EXPECT_EQ(ORVLoadConfig::ParseAndroidConfig().size(), 2u) << "the plain form reads GW002's file";
}

// Seven lines give seven pairs, the unknown key included, but just the known names set a static.
// `APP_NAME` and `Ad_AppKey` match whatever their letter case.
TEST_F(ConfigFilesTest, KnownKeysFillTheStaticsInAnyCaseAndValuesNeverReachTheLog) {
    WriteConfig(AppChannel::GW002,
                "APP_NAME = Line Guard\n"
                "Ad_AppKey = secret-app-key-123\n"
                "ga_secretkey = another-secret\n"
                "ad_templete_natvie_id = native-template\n"
                "ad_render_native_id = native-render\n"
                "qel_url_moregame = https://example.org/more\n"
                "unknown_key = nobody-reads-me\n");
    LogCapture log;
    const std::vector<PlayerPrefPair> pairs = ORVLoadConfig::ParseAndroidConfig(AppChannel::GW002);
    EXPECT_EQ(pairs.size(), 7u);
    EXPECT_EQ(StaticStringsKey::AppName, "Line Guard");
    EXPECT_EQ(StaticStringsKey::AdAppKey, "secret-app-key-123");
    EXPECT_EQ(StaticStringsKey::GaSecretKey, "another-secret");
    EXPECT_EQ(StaticStringsKey::AdNativeId, "native-render") << "names 14 and 15 share a value; the later line wins";
    EXPECT_EQ(StaticStringsKey::AdBannerId, "") << "the names after the shared one keep their own values";
    EXPECT_EQ(StaticStringsKey::QelUrlMoregame, "https://example.org/more");
    for (const char* value : {"secret-app-key-123", "another-secret", "native-render", "nobody-reads-me", "Line Guard"})
        EXPECT_FALSE(log.Contains(value)) << value;
    // The masked form tells the length and not the text: `secret-app-key-123` has 18 characters.
    EXPECT_TRUE(log.Contains("Ad_AppKey = (set, 18 characters)"));
    EXPECT_FALSE(log.Contains("unknown_key")) << "an unknown key is skipped without a line";

    StaticOtherConfig::isSdkLogEnabled = false;
    log.Clear();
    ORVLoadConfig::ParseAndroidConfig(AppChannel::GW002);
    EXPECT_TRUE(log.Lines().empty()) << "the SDK log switch silences the loader";

    // The mapping of every name: 23 names onto 22 values.
    EXPECT_EQ(std::size(ConfigKeys::kAll), 23u);
    // Counted from 0, names 13 and 14 both map to value 13, and from there on the value index is
    // one lower than the name index, so 22 gives 21.
    for (int i = 0; i < 23; ++i) EXPECT_EQ(ORVLoadConfig::ValueIndexOfName(i), i < 14 ? i : i - 1) << i;
    EXPECT_EQ(MaskedValue(""), "(empty)");
    // Six bytes of UTF-8 make two characters: the length is counted in characters, not bytes.
    EXPECT_EQ(MaskedValue("\xE4\xB8\xAD\xE6\x96\x87"), "(set, 2 characters)");
}

// The lookup compares the key as the file spells it, although the same parse fills the statics in
// any letter case. A missing key and a missing file both give the empty text.
TEST_F(ConfigFilesTest, GetConfigByKeyIsExactAndAnswersTheBlankText) {
    WriteConfig(AppChannel::XM006, "channel = XM006\nad_banner_id = banner-9\n");
    EXPECT_EQ(ORVLoadConfig::GetConfigByKey("ad_banner_id", AppChannel::XM006), "banner-9");
    EXPECT_EQ(StaticStringsKey::Channel, "XM006") << "asking parses the file";
    EXPECT_EQ(ORVLoadConfig::GetConfigByKey("AD_BANNER_ID", AppChannel::XM006), "") << "case-sensitive";
    EXPECT_EQ(ORVLoadConfig::GetConfigByKey("missing", AppChannel::XM006), "");
    EXPECT_EQ(ORVLoadConfig::GetConfigByKey("ad_banner_id", AppChannel::GooglePlay), "") << "no file";
}

TEST_F(ConfigFilesTest, ThePropertyListGivesEveryValueKind) {
    Resources::SetRoots({fs::path(LG_TEST_FIXTURES_DIR) / "SDKConfig"});
    LogCapture log;
    const std::vector<PlayerPrefPair> pairs = ORVLoadConfig::ParseiOSConfig();
    std::vector<std::string> seen;
    for (const PlayerPrefPair& p : pairs) seen.push_back(p.Key + "=" + p.Value.ToText());
    // The text forms put a list in brackets and a dictionary in braces, write a date in ISO form
    // and show raw data just as its byte count.
    EXPECT_EQ(seen, (std::vector<std::string>{"APP_NAME=Line Guard", "ad_appkey=fixture-secret-app-key", "qel_age=12",
                                              "volume=0.1", "debug=true", "released=2024-05-01T10:00:00Z",
                                              "icon=(6 bytes)", "stores=[GooglePlay, AppStore_GB]",
                                              "extra={theme: light}"}));
    ASSERT_EQ(pairs.size(), 9u);
    EXPECT_EQ(pairs[3].Value.GetKind(), PropertyValue::Kind::Float) << "a real is kept in single precision";
    // Single precision holds a close neighbour of 0.1, so the comparison uses `0.1f`; the text
    // form above is still `0.1`.
    EXPECT_EQ(*pairs[3].Value.As<float>(), 0.1f);
    EXPECT_EQ(pairs[2].Value.GetKind(), PropertyValue::Kind::Integer);
    EXPECT_EQ(StaticStringsKey::AppName, "Line Guard");
    EXPECT_EQ(StaticStringsKey::QelAge, "12");
    EXPECT_FALSE(log.Contains("fixture-secret-app-key"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    Resources::SetRoots({Dir()});
    log.Clear();
    EXPECT_TRUE(ORVLoadConfig::ParseiOSConfig().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing property list is one error line";

    const fs::path broken = Dir() / "broken.plist";
    // A key without a value is reported with its line number. The second text is well formed but
    // has an array at the top instead of a dictionary. Both give no pairs.
    WriteAll(broken, "<plist><dict><key>a</key></plist>");
    log.Clear();
    EXPECT_TRUE(ORVLoadPlistConfig::GetAllFromPlist(broken.string()).empty());
    EXPECT_TRUE(log.Contains("line 1", LogLevel::Error));
    WriteAll(broken, "<plist><array/></plist>");
    EXPECT_TRUE(ORVLoadPlistConfig::GetAllFromPlist(broken.string()).empty());
    EXPECT_TRUE(log.Contains("no dictionary", LogLevel::Error));
}

// Values are stored under `Orvane_` plus the key, which the direct reads of the preferences check
// from outside. A key that was never stored gives the default passed in.
TEST_F(ConfigFilesTest, StoredValuesCarryThePrefixAndDatesOneForm) {
    ORVUtils::SavePlayerPrefsStringByKeyValue("name", "Line Guard");
    ORVUtils::SavePlayerPrefsIntByKeyValue("count", 3);
    EXPECT_EQ(Preferences::Default().GetText("Orvane_name"), "Line Guard");
    EXPECT_EQ(ORVUtils::GetPlayerPrefsStringByKey("name", "x"), "Line Guard");
    EXPECT_EQ(ORVUtils::GetPlayerPrefsIntByKey("count", 0), 3);
    EXPECT_EQ(ORVUtils::GetPlayerPrefsIntByKey("never", 17), 17);
    EXPECT_EQ(ORVUtils::GetPlayerPrefsStringByKey("never", "fallback"), "fallback");
    Reopen();
    EXPECT_EQ(Preferences::Default().GetInt("Orvane_count"), 3) << "saved at once";

    // Asking also leaves a mark, so the first question is answered with true and later ones with
    // false, after a reopen too. Marks are kept per key: `other` is still new.
    EXPECT_TRUE(ORVUtils::IfFirstCheckPlayerPrefs("tutorial"));
    EXPECT_FALSE(ORVUtils::IfFirstCheckPlayerPrefs("tutorial"));
    Reopen();
    EXPECT_FALSE(ORVUtils::IfFirstCheckPlayerPrefs("tutorial"));
    EXPECT_TRUE(ORVUtils::IfFirstCheckPlayerPrefs("other"));

    // 1 January 1990 is the answer for a date that was never stored, cannot be read or is empty.
    const local_seconds k1990 = local_days(year(1990) / January / 1);
    EXPECT_EQ(ORVUtils::GetDateTimeFromPlayerPrefs("never"), k1990);
    ORVUtils::SaveCurrTime2PlayerPrefsWithStringDate("bad", "yesterday");
    EXPECT_EQ(ORVUtils::GetDateTimeFromPlayerPrefs("bad"), k1990);
    ORVUtils::SaveCurrTime2PlayerPrefsWithStringDate("empty", "");
    EXPECT_EQ(ORVUtils::GetDateTimeFromPlayerPrefs("empty"), k1990);
    ORVUtils::SaveCurrTime2PlayerPrefsWithStringDate("given", "2031-12-24T18:30:00");
    EXPECT_EQ(ORVUtils::GetDateTimeFromPlayerPrefs("given"),
              local_days(year(2031) / December / 24) + hours(18) + minutes(30));

    // Cut to whole seconds because the stored text has no fraction. With 12:00:00.7 kept in
    // `before`, a stored 12:00:00 would look earlier and fail the check. The upper bound leaves
    // two seconds for a slow run.
    const local_seconds before = floor<seconds>(LocalNow());
    ORVUtils::SaveCurrTime2PlayerPrefs("now");
    const std::string stored = Preferences::Default().GetText("Orvane_now");
    // `2031-12-24T18:30:00` has 19 characters with the `T` at index 10; the current time must have
    // the same shape.
    EXPECT_EQ(stored.size(), 19u) << stored;
    EXPECT_EQ(stored[10], 'T') << stored;
    const local_seconds read = ORVUtils::GetDateTimeFromPlayerPrefs("now");
    EXPECT_GE(read, before);
    EXPECT_LE(read, before + seconds(2));
    EXPECT_EQ(ORVUtils::GetTodayDataStr().size(), 19u);
}

TEST(ORVUtilsTest, OnlyWebPagesOpenAndThroughTheOpenUrlPort) {
    std::vector<std::string> opened;
    SetUrlOpenerForTests([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    LogCapture log;
    // Two of the seven texts open and five cost a warning: the address with a blank in it, the
    // `file:` and `javascript:` ones, the text without a scheme and the empty one.
    for (const char* url : {"https://example.org/privacy", "http://example.org/a?b=c d", "file:///etc/passwd",
                            "javascript:alert(1)", "-new-window", "https://example.org/$(reboot)", ""})
        ORVUtils::OpenBrowserUrl(url);
    // The opener refers to the local `opened`, so it has to be removed before that goes out of
    // scope.
    SetUrlOpenerForTests({});
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/$(reboot)"}))
        << "shell characters are only characters: no shell ever sees them";
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
}

// The limit is an absolute distance, not a share of the size: 100000 and 100000.01 differ by a
// ten-millionth of their size and are still unequal, while 1e-7 and -1e-7 are equal in spite of
// their signs.
TEST(ORVUtilsTest, FloatComparisons) {
    struct Row {
        double a, b;
        bool asFloat, asDouble;
    };
    const Row rows[] = {
        {1.0, 1.0, true, true},
        {1.0, 1.0000005, true, true},
        {1.0, 1.00001, false, false},
        {0.0, -0.0, true, true},
        {1e-7, -1e-7, true, true},
        {1.0, 1.0000009, true, true},   // 1.0000009f - 1 is 9.5e-7
        {100000.0, 100000.01, false, false},
        {16777216.0, 16777217.0, true, false},  // one apart, the same float
    };
    for (const Row& r : rows) {
        // The values are narrowed to float before the comparison. 16777216 is 2 to the 24th, and
        // 16777217 has no float of its own and rounds to it, so the float form sees no distance
        // where the double form sees 1.
        EXPECT_EQ(ORVUtils::FloatEqual(float(r.a), float(r.b)), r.asFloat) << r.a << " " << r.b;
        EXPECT_EQ(ORVUtils::equalDouble(r.a, r.b), r.asDouble) << r.a << " " << r.b;
    }
}

TEST_F(ConfigFilesTest, AFileReadThroughItsUrlIsBounded) {
    fs::create_directories(Dir() / "sub dir");
    // Left as it is, the `#` would start the URL's fragment and cut the file name short, so it and
    // the blank must be percent-encoded, and decoded again for reading.
    WriteAll(Dir() / "sub dir" / "config#1.txt", "hello");
    const std::string url = ORVFileTools::GetFileURL("sub dir/config#1.txt");
    EXPECT_EQ(url.rfind("file://", 0), 0u);
    EXPECT_NE(url.find("sub%20dir/config%231.txt"), std::string::npos) << url;

    LogCapture log;
    EXPECT_EQ(ORVFileTools::WebRequestFile("sub dir/config#1.txt"), "hello");
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the URL is one error line, always written";
    EXPECT_TRUE(log.Contains(url, LogLevel::Error));

    log.Clear();
    EXPECT_EQ(ORVFileTools::WebRequestFile("missing.txt"), "");
    // The line with the URL, plus one for the failed read.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // One byte over the limit. The file is refused as a whole, giving the empty text and not its
    // first part.
    WriteAll(Dir() / "huge.txt", std::string(ORVFileTools::kMaxBytes + 1, 'x'));
    log.Clear();
    EXPECT_EQ(ORVFileTools::WebRequestFile("huge.txt"), "");
    EXPECT_TRUE(log.Contains("larger than", LogLevel::Error));
}

}  // namespace
}  // namespace lg::test
