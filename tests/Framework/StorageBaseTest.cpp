// The saved-state base: first run, per-build defaults, reloads that refill
// the one record, damaged records and files, and a save cut short.

#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/AtomicFile.h"
#include "Framework/Storage/StorageBase.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {

// What the hooks did, in order; kept outside the records so reloads cannot lose it.
std::vector<std::string> gHooks;

// A record whose hooks leave a trace in gHooks, so tests can compare which ones a load ran and in
// what order. The three page counts tell where a value came from: 10 is the constructor's, 50
// comes from the first-run default, and anything else was set by a test and saved.
class Notebook : public StorageBase<Notebook> {
public:
    static constexpr const char* kStorageName = "Notebook";
    int pages = 10;  // the constructor's value
    std::string owner;
    void InitFirstDefault() override {
        gHooks.push_back("first");
        pages = 50;
        owner = "new";
    }
    void InitBuildDefault() override { gHooks.push_back("build"); }
    void HandleSave() override { gHooks.push_back("save"); }
};
void to_json(nlohmann::json& j, const Notebook& n) { j = {{"pages", n.pages}, {"owner", n.owner}}; }
// Found by the JSON library through the argument's namespace, so it has to stay in the same one as
// the record. A missing key or a value of the wrong type throws, which is what makes a record
// unreadable.
void from_json(const nlohmann::json& j, Notebook& n) {
    j.at("pages").get_to(n.pages);
    j.at("owner").get_to(n.owner);
}

// Overrides no hook, so it adds nothing to gHooks; it is there to hold its keys against
// Notebook's.
class Sketchbook : public StorageBase<Sketchbook> {
public:
    static constexpr const char* kStorageName = "Sketchbook";
    int sheets = 3;
};
void to_json(nlohmann::json& j, const Sketchbook& s) { j = {{"sheets", s.sheets}}; }
void from_json(const nlohmann::json& j, Sketchbook& s) { j.at("sheets").get_to(s.sheets); }

class StorageBaseTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        // A fixed id makes the name of the per-build flag predictable.
        BuildInfo::OverrideId("build-1");
        gHooks.clear();
    }
    void TearDown() override {
        // The id and the hook are static and would otherwise carry over into later tests.
        BuildInfo::OverrideId({});
        AtomicFile::SetBeforeRenameHook({});
        TempDataDirTest::TearDown();
    }
    /// A new start of the game: the package reopens and the record reloads.
    void Restart() {
        Reopen();
        gHooks.clear();
        Notebook::Load();
    }
    SavePackage& Store() { return SavePackage::Default(); }
};

TEST_F(StorageBaseTest, FirstRunAppliesBothDefaultsOnceInOrder) {
    Notebook::Load();
    EXPECT_EQ(gHooks, (std::vector<std::string>{"first", "build", "save"}));
    EXPECT_EQ(Notebook::Instance().pages, 50);
    EXPECT_TRUE(Store().Has("Record_Notebook"));
    EXPECT_EQ(Store().Load<bool>("FirstRun_Notebook"), true);
    // The key is the prefix, the record's name and the build id joined together, so each build has
    // a flag of its own.
    EXPECT_EQ(Store().Load<bool>("BuildDefault_Notebookbuild-1"), true);
}

TEST_F(StorageBaseTest, LaterStartsRunHooksOnlyForANewBuild) {
    Notebook::Load();
    Notebook::Instance().pages = 77;
    Notebook::Save();

    Restart();
    EXPECT_EQ(gHooks, std::vector<std::string>{"save"}) << "the same build: no hook, one save";
    EXPECT_EQ(Notebook::Instance().pages, 77);

    // Set before the restart, because the load looks for the flag of the build that is current at
    // that moment.
    BuildInfo::OverrideId("build-2");
    Restart();
    EXPECT_EQ(gHooks, (std::vector<std::string>{"build", "save"}));
    EXPECT_EQ(Notebook::Instance().pages, 77) << "the record is kept";
    EXPECT_TRUE(Store().Has("BuildDefault_Notebookbuild-1")) << "earlier builds' flags stay";
}

TEST_F(StorageBaseTest, ALostRecordAfterTheFirstRunKeepsConstructorValues) {
    Notebook::Load();
    Store().Delete("Record_Notebook");
    Restart();
    EXPECT_EQ(gHooks, std::vector<std::string>{"save"});
    // The first-run flag outlived the record, so InitFirstDefault does not run again and the value
    // is the constructor's 10 and not 50.
    EXPECT_EQ(Notebook::Instance().pages, 10);
}

TEST_F(StorageBaseTest, LoadRefillsTheOneRecordSoReferencesStayValid) {
    Notebook::Load();
    Notebook& held = Notebook::Instance();
    nlohmann::json changed = {{"pages", 3}, {"owner", "cloud"}};
    Store().SaveJson("Record_Notebook", changed);  // as a cloud download would
    Notebook::Load();
    // Load writes into the existing object and does not replace it, so the reference taken earlier
    // sees the new values.
    EXPECT_EQ(&held, &Notebook::Instance());
    EXPECT_EQ(held.pages, 3);
    EXPECT_EQ(held.owner, "cloud");
}

TEST_F(StorageBaseTest, TwoRecordTypesNeverShareAKey) {
    Notebook::Load();
    Sketchbook::Load();
    Sketchbook::Instance().sheets = 9;
    Sketchbook::Save();
    Restart();
    // Restart reloads only Notebook, so this record needs its own load.
    Sketchbook::Load();
    EXPECT_EQ(Notebook::Instance().pages, 50);
    EXPECT_EQ(Sketchbook::Instance().sheets, 9);
    EXPECT_TRUE(Store().Has("FirstRun_Sketchbook"));
}

TEST_F(StorageBaseTest, AnUnreadableRecordStartsAsOnAFirstRunAndIsKept) {
    Notebook::Load();
    // Valid JSON with text where from_json wants a number, so reading the record throws while the
    // file itself still parses.
    Store().SaveJson("Record_Notebook", nlohmann::json{{"pages", "many"}});
    // Read before the package reopens and the load saves again, to compare with the copy that is
    // set aside.
    const std::string damaged = ReadAll(Dir() / SavePackage::kFileName);
    Reopen();
    gHooks.clear();
    LogCapture log;
    Notebook::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // There is no "build" entry: the flags are separate records in the same file, and the one for
    // build-1 is still set.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"first", "save"})) << "first-run defaults although the flag is set";
    EXPECT_EQ(Notebook::Instance().pages, 50);
    std::vector<std::string> files = Files();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(ReadAll(Dir() / files[1]), damaged) << files[1] << " keeps the file as it was";
}

TEST_F(StorageBaseTest, ADamagedSaveFileIsMovedAsideAndTheGameStartsFresh) {
    Notebook::Load();
    Notebook::Instance().pages = 99;
    Notebook::Save();
    // Cut off in the middle of a string, so the file as a whole does not parse. The flags are lost
    // with the record, and this time both default hooks run again.
    WriteAll(Dir() / SavePackage::kFileName, "{\"format\": \"lineguard-save\", \"records\": {\"Rec");
    Reopen();
    gHooks.clear();
    LogCapture log;
    Notebook::Load();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(gHooks, (std::vector<std::string>{"first", "build", "save"}));
    EXPECT_EQ(Files().size(), 2u) << "the new save and the damaged one beside it";
}

TEST_F(StorageBaseTest, ASaveCutShortLeavesThePreviousRecord) {
    Notebook::Load();
    Notebook::Instance().pages = 21;
    Notebook::Save();
    // The block runs in a child process, so neither the value 22 nor the hook reaches this one.
    // The child ends with code 3 after the new content is written and before the rename would put
    // it in place of the old file.
    EXPECT_EXIT(
        {
            AtomicFile::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(3); });
            Notebook::Instance().pages = 22;
            Notebook::Save();
        },
        ::testing::ExitedWithCode(3), "");
    // Reloads from the file, so the 21 below is what is on disk and not what was left in memory.
    Restart();
    EXPECT_EQ(Notebook::Instance().pages, 21);
}

}  // namespace
}  // namespace lg::test
