// The module's settings file and its two singleton bases.

#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOMonoSingleton.h"
#include "MMO/Core/MMONormalSingleton.h"
#include "MMO/Core/MMOResourceManager.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Checks how the settings object is filled from its file, what it falls back to when that fails,
// and how the two singleton bases hand out their single instance. The settings instance and the
// resource cache are shared by the whole process, so the fixture unloads the settings before and
// after each test and puts the resource roots back. A test that wants other files calls UseRoots
// and then asks for the instance again. The Beacon tests run in a world, because that singleton
// lives on a world object, and its hooks report through gCalls.
class MMOSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { MMOConstConfig::Unload(); }
    // Roots go back before the cache is cleared and the settings are unloaded, so the next read
    // comes from the test resources and not from a fixture folder.
    void TearDown() override {
        UseTestResources();
        Resources::ClearCache();
        MMOConstConfig::Unload();
    }
    static void UseRoots(std::vector<std::filesystem::path> roots) {
        // Changing the roots alone is not enough: an asset cached under the old roots could still
        // answer for the same path.
        Resources::SetRoots(std::move(roots));
        Resources::ClearCache();
    }
};

TEST_F(MMOSettingsTest, ShippedFileSpellsOutEveryDefault) {
    // The shipped file and the constructor must agree, so that a missing file
    // changes nothing a player could see.
    UseTestResources();
    std::string error;
    // Loaded a second way, as plain JSON, so that the text of the file can be compared as well as
    // the object built from it.
    auto file = Resources::Load<JsonAsset>(MMOConstConfig::Path(), &error);
    ASSERT_TRUE(file) << error;
    const MMOConstConfig defaults;
    const MMOConstConfig& loaded = MMOConstConfig::Instance();
    const nlohmann::json& j = file->json;
    // 5 plain settings, 8 parameter names, 12 request and API strings, 3 cipher keys and 1 comment
    // make 29. A field added to the file needs this number raised.
    EXPECT_EQ(j.size(), 29u) << "every field and the comment";
    EXPECT_EQ(j.at("IsEnabled"), defaults.IsEnabled);
    EXPECT_EQ(j.at("KeepLoading"), defaults.KeepLoading);
    EXPECT_EQ(j.at("ServerUrl"), defaults.ServerUrl);
    EXPECT_EQ(j.at("UploadInterval"), defaults.UploadInterval);
    EXPECT_EQ(j.at("EMail"), defaults.EMail);
    EXPECT_EQ(loaded.UploadInterval, 20);
    // The key names are the remote-config keys' value names.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"MMOMovieSwitchParam", "MMOMovieSwitch"}, {"InvitableParam", "Invitable"},
        {"ShareContentParam", "ShareContent"},     {"BonusLevelParam", "BonusLevel"},
        {"BonusDiamondParam", "BonusDiamond"},     {"InviteCountParam", "InviteCount"},
        {"InviteLevelParam", "InviteLevel"},       {"BubbleDeltaParam", "BubbleDelta"}};
    // The at() call throws on a missing key, so a dropped field fails the test instead of
    // comparing as null.
    for (const auto& [field, key] : names) EXPECT_EQ(j.at(field), key) << field;
    EXPECT_EQ(loaded.InviteCountParam, "InviteCount");
    EXPECT_EQ(loaded.BubbleDeltaParam, "BubbleDelta");
    for (const char* field : {"RequestUrlFormat", "RequestMethod", "RequestHeaderName", "RequestHeaderValue", "APILogin",
                              "APISetLevel", "APISetUserData", "APISetInvite", "APIInviteProgress", "APIQueryRank",
                              "APIDeleteUser", "APISetRobloxID"})
        EXPECT_TRUE(j.at(field).is_string() && !j.at(field).get<std::string>().empty()) << field;
    EXPECT_EQ(j.at("RequestUrlFormat"), defaults.RequestUrlFormat);
    EXPECT_EQ(j.at("APISetRobloxID"), defaults.APISetRobloxID);
    // The keys live only in the file, in the forms the ciphers take.
    EXPECT_TRUE(defaults.AesKey.empty() && defaults.AesIV.empty() && defaults.DesKey.empty());
    // The length test comes first and matters: all_of is true for an empty string, which would
    // otherwise pass. Both ends of the character range are included.
    auto all = [](const std::string& s, size_t n, char lo, char hi) {
        return s.size() == n && std::all_of(s.begin(), s.end(), [&](char c) { return c >= lo && c <= hi; });
    };
    EXPECT_TRUE(all(loaded.AesKey, 16, 'a', 'z'));
    EXPECT_TRUE(all(loaded.AesIV, 16, '0', '9'));
    EXPECT_TRUE(all(loaded.DesKey, 8, 'a', 'z'));
}

TEST_F(MMOSettingsTest, MissingOrBadFileKeepsTheDefaultsWithOneLine) {
    struct Case {
        const char* name;
        std::filesystem::path root;
        LogLevel level;
    };
    const std::filesystem::path fixtures = LG_TEST_FIXTURES_DIR;
    // The two failures differ in level: a file that is not there is a warning, one that cannot be
    // used is an error. The values end up the same in both.
    for (const Case& c : {Case{"missing", fixtures / "MMO" / "Nowhere", LogLevel::Warning},
                          Case{"bad", fixtures / "MMO" / "BadSettings", LogLevel::Error}}) {
        SCOPED_TRACE(c.name);
        UseRoots({c.root});
        // Without this the second pass would get the instance made in the first and log nothing.
        // The capture starts afterwards, so it holds only what the read itself says.
        MMOConstConfig::Unload();
        LogCapture log;
        const MMOConstConfig& config = MMOConstConfig::Instance();
        EXPECT_EQ(config.ServerUrl, MMOConstConfig().ServerUrl);
        EXPECT_EQ(config.UploadInterval, 20);
        // One line in all and one at the expected level together rule out an extra line at another
        // level.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.level), 1);
        // Read once: later reads say nothing more.
        MMOConstConfig::Instance();
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST_F(MMOSettingsTest, InMemoryChangesLastUntilUnloaded) {
    UseTestResources();
    // Instance() gives a reference to the held object, so the write is seen by later callers until
    // Unload() drops it and the file is read again.
    MMOConstConfig::Instance().IsEnabled = false;
    EXPECT_FALSE(MMOConstConfig::Instance().IsEnabled);
    MMOConstConfig::Unload();
    EXPECT_TRUE(MMOConstConfig::Instance().IsEnabled);
}

// What the hooks of the test singleton did.
std::vector<std::string> gCalls;

// Each hook leaves a word in gCalls, which lets a test check both how often and in what order they
// ran.
class Beacon : public MMOMonoSingleton<Beacon> {
public:
    static constexpr const char* kTypeName = "Beacon";
    void Initialize() override { gCalls.push_back("init"); }
    void Dispose() override { gCalls.push_back("dispose"); }
};

class MMOMonoSingletonTest : public WorldTest {};

TEST_F(MMOMonoSingletonTest, MadeOnceOnItsOwnKeptObjectAndMadeAgainAfterDestroy) {
    gCalls.clear();
    Beacon* first = Beacon::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(gCalls, std::vector<std::string>{"init"});
    // The object's name is "MMO_" followed by kTypeName.
    EXPECT_EQ(first->Owner().Name(), "MMO_Beacon");
    EXPECT_EQ(Beacon::Instance(), first);
    EXPECT_EQ(first->Owner().GetTransform().LocalScale(), Vec2(1.0f, 1.0f));

    Destroy(&first->Owner());
    // The dispose entry is looked for only after a step. From here on the first pointer must not
    // be used.
    Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"init", "dispose"}));
    gCalls.clear();
    Beacon* second = Beacon::Instance();
    ASSERT_NE(second, nullptr);
    // A new object may land at the old address, so the fresh "init" entry is the proof that it was
    // made again, not a different pointer.
    EXPECT_EQ(gCalls, std::vector<std::string>{"init"});
}

TEST(MMONormalSingletonTest, OneInstanceForTheProcess) {
    // The type is local to this test, so the value it leaves behind for the rest of the process
    // reaches no other test.
    struct Counter : MMONormalSingleton<Counter> {
        int value = 0;
    };
    Counter::Instance().value = 4;
    EXPECT_EQ(Counter::Instance().value, 4);
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

TEST_F(MMOMonoSingletonTest, ResourceManagerLooksAMissingPathUpOnce) {
    MMOResourceManager* res = MMOResourceManager::Instance();
    ASSERT_NE(res, nullptr);
    LogCapture log;
    EXPECT_EQ(res->LoadRes<JsonAsset>("MMO/NoSuchAsset"), nullptr);
    EXPECT_EQ(res->LoadRes<JsonAsset>("MMO/NoSuchAsset"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(res->LoadSprite("MMO/Sprites/NoSuchSprite"), "");
    EXPECT_EQ(res->LoadSprite("MMO/Sprites/NoSuchSprite"), "");
    // The count runs on from above: one warning for the asset and one for the sprite, though each
    // was asked for twice.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    auto config = res->LoadRes<JsonAsset>(MMOConstConfig::Path());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(res->LoadRes<JsonAsset>(MMOConstConfig::Path()), config);
    // Misses are held too: the missing asset, the missing sprite and the settings file make 3.
    EXPECT_EQ(res->CachedCount(), 3u);
}

}  // namespace
}  // namespace lg::test
