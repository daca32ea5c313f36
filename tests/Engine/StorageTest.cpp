// Saved state on the disk: the save package and the preferences keep what
// was stored across restarts, a damaged file is kept aside and the game
// starts afresh, and a write stopped at any point leaves the old file whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/JsonStoreFile.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {

// Stores values through the save package and the preferences, then checks both what the stores
// answer and what lies on the disk. The usual path is to store, call Reopen, fetch Default() again
// and compare, so the answer has to come from the file. WriteAll, ReadAll and Files reach the
// test's directory without going through a store, which lets a test plant damaged bytes or compare
// a file byte for byte. The before-rename hook and the write hold are set through static functions
// and act across both stores, so a test that sets them in its own process has to undo them.
struct Progress {
    int level = 1;
    std::vector<int> skins;
    bool operator==(const Progress&) const = default;
};
// nlohmann finds this function and from_json by argument-dependent lookup, so both must stay in
// the namespace of Progress. Progress{7, {0, 1}} becomes an object with level 7 and skins [0, 1].
void to_json(nlohmann::json& j, const Progress& p) { j = {{"level", p.level}, {"skins", p.skins}}; }
void from_json(const nlohmann::json& j, Progress& p) {
    // at throws when j is no object or lacks the key, and get_to throws when the value is of the
    // wrong kind. That is how a string stored under "Progress" is refused instead of being read as
    // a default record.
    j.at("level").get_to(p.level);
    j.at("skins").get_to(p.skins);
}

class StorageTest : public TempDataDirTest {
protected:
    // The file behind SavePackage::Default() in a test: damaged bytes are planted here before the
    // store opens.
    std::filesystem::path SaveFile() { return Dir() / SavePackage::kFileName; }
};

TEST_F(StorageTest, RecordsAndValuesSurviveARestart) {
    SavePackage& save = SavePackage::Default();
    EXPECT_FALSE(save.Has("Progress"));
    EXPECT_TRUE(save.Save("Progress", Progress{7, {0, 1}}));
    EXPECT_TRUE(save.Save("Flag", true));
    // These are the UTF-8 bytes of "été", so text beyond ASCII has to come back byte for byte.
    EXPECT_TRUE(save.Save("Text", std::string("\xC3\xA9t\xC3\xA9")));
    // Without this the loads below could be answered from memory and would prove nothing about the
    // file.
    Reopen();
    SavePackage& again = SavePackage::Default();
    EXPECT_EQ(again.Load<Progress>("Progress"), (Progress{7, {0, 1}}));
    EXPECT_EQ(again.Load<bool>("Flag"), true);
    EXPECT_EQ(again.Load<std::string>("Text"), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(again.Delete("Flag"));
    // The second restart shows that the deletion itself reached the disk.
    Reopen();
    EXPECT_FALSE(SavePackage::Default().Has("Flag"));
    EXPECT_EQ(Files(), std::vector<std::string>{SavePackage::kFileName}) << "no temporary file stays";
}

TEST_F(StorageTest, AValueOfAnotherShapeLoadsAsNothingWithAReason) {
    SavePackage& save = SavePackage::Default();
    // Storing a string under this key is fine; it is the typed load below that has to refuse it.
    save.Save("Progress", std::string("not a record"));
    std::string error;
    EXPECT_FALSE(save.Load<Progress>("Progress", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(save.Load<int>("Missing", &error));
}

TEST_F(StorageTest, ADamagedSaveFileIsKeptAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* name;
        // A std::string and not a pointer, because the binary case starts with a zero byte. Its
        // explicit length of 4 keeps all the bytes, where a plain C string would end at once.
        std::string bytes;
    };
    // The format, version and records cases are well-formed JSON and must be refused for their
    // content. The last case has the lead byte C3 followed by a quote where UTF-8 needs a
    // continuation byte.
    const Case cases[] = {
        {"not JSON", "{\"format\": \"lineguard-save\", \"vers"},
        {"binary garbage", std::string("\x00\xFF\x13\x37", 4)},
        {"empty file", ""},
        {"another format", R"({"format": "lineguard-preferences", "version": 1, "values": {}})"},
        {"a later version", R"({"format": "lineguard-save", "version": 99, "records": {}})"},
        {"records not an object", R"({"format": "lineguard-save", "version": 1, "records": []})"},
        {"not UTF-8", "{\"format\": \"lineguard-save\", \"version\": 1, \"records\": {\"\xC3\": 1}}"},
    };
    for (const Case& c : cases) {
        // An empty directory for each case, so that the file count below sees nothing from the
        // case before.
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        // Closes the store of the previous case before the bytes are planted, so that closing it
        // cannot touch them and Default() has to read them anew.
        Reopen();
        WriteAll(SaveFile(), c.bytes);
        LogCapture log;
        SavePackage& save = SavePackage::Default();
        EXPECT_FALSE(save.Has("anything")) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        std::vector<std::string> files = Files();
        // An assertion that stops the test, since files[0] is read right after it.
        ASSERT_EQ(files.size(), 1u) << c.name;
        // rfind from position 0 can match at the start alone, so this is a prefix test; the rest
        // of the name is left open.
        EXPECT_EQ(files[0].rfind("save.json.damaged-", 0), 0u) << c.name << ": " << files[0];
        EXPECT_EQ(ReadAll(Dir() / files[0]), c.bytes) << c.name << ": kept as it was";
        EXPECT_TRUE(log.Contains(files[0], LogLevel::Error)) << c.name << ": the line says where it went";
        // Saves through the very store that met the damage, so it must be usable without another
        // restart.
        EXPECT_TRUE(save.Save("Progress", Progress{2, {}})) << c.name << ": the game goes on";
        Reopen();
        EXPECT_EQ(SavePackage::Default().Load<Progress>("Progress"), (Progress{2, {}})) << c.name;
    }
}

TEST_F(StorageTest, AWriteStoppedBeforeTheRenameLeavesTheOldFileWhole) {
    SavePackage::Default().Save("Progress", Progress{3, {0}});
    const std::string before = ReadAll(SaveFile());
    // The child process dies between flushing the new bytes and the rename.
    EXPECT_EXIT(
        {
            AtomicFile::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(7); });
            SavePackage::Default().Save("Progress", Progress{4, {0, 1}});
        },
        ::testing::ExitedWithCode(7), "");
    // EXPECT_EXIT runs its block in a child process, so the hook and the level 4 record in memory
    // were the child's own. The two processes share the directory, and _exit runs no destructors
    // that could tidy it.
    EXPECT_EQ(ReadAll(SaveFile()), before);
    EXPECT_EQ(Files().size(), 2u) << "the unfinished temporary file is still there";
    Reopen();
    // Captured before the store reads the file, because clearing the leftover must not count as an
    // error either.
    LogCapture log;
    EXPECT_EQ(SavePackage::Default().Load<Progress>("Progress"), (Progress{3, {0}}));
    EXPECT_EQ(Files(), std::vector<std::string>{SavePackage::kFileName}) << "the leftover is cleared away";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndTheValueInMemory) {
    // A plain file in the place of the parent folder makes the write fail whatever rights the user
    // has, which removing permissions would not do for root.
    std::filesystem::path blocked = Dir() / "blocked";
    WriteAll(blocked, "a file where a folder should be");
    SavePackage save(blocked / "save.json");
    LogCapture log;
    // False speaks of the disk alone: the new record is kept in memory, and the load below returns
    // it.
    EXPECT_FALSE(save.Save("Progress", Progress{5, {}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(save.Load<Progress>("Progress"), (Progress{5, {}}));
}

TEST_F(StorageTest, TheWholeFileTravelsAsRawBytes) {
    SavePackage::Default().Save("Progress", Progress{9, {1}});
    const std::string raw = SavePackage::Default().ReadRaw();
    SavePackage other(Dir() / "other.json");
    // The raw text replaces the records in memory too, as the load below finds them with no Reopen
    // between.
    EXPECT_TRUE(other.WriteRaw(raw));
    EXPECT_EQ(other.Load<Progress>("Progress"), (Progress{9, {1}}));
    EXPECT_EQ(ReadAll(Dir() / "other.json"), raw) << "written exactly as given";

    LogCapture log;
    std::string error;
    // Refused text must change neither the file nor the records in memory; both are checked below.
    EXPECT_FALSE(other.WriteRaw("{ not a save", &error));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadAll(Dir() / "other.json"), raw) << "the old file stays";
    EXPECT_EQ(other.Load<Progress>("Progress"), (Progress{9, {1}}));
}

TEST_F(StorageTest, HeldWritesReachTheDiskAtTheReleaseAndUnchangedSavesWriteNothing) {
    SavePackage::Default().Save("Progress", Progress{3, {0}});
    int writes = 0;
    // The hook runs once for each file about to be renamed into place, so it counts writes of both
    // stores. The first save came before it and is not counted.
    AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path&) { ++writes; });
    // The same record again: the file holds it already.
    EXPECT_TRUE(SavePackage::Default().Save("Progress", Progress{3, {0}}));
    EXPECT_EQ(writes, 0);

    const std::string before = ReadAll(SaveFile());
    // From here changes stay in memory; the two saves below replace level 3 by 4 and then by 5
    // without touching the file.
    JsonStoreFile::HoldWrites();
    EXPECT_TRUE(SavePackage::Default().Save("Progress", Progress{4, {0, 1}}));
    EXPECT_TRUE(SavePackage::Default().Save("Progress", Progress{5, {0, 1}}));
    Preferences::Default().SetInt("Count", 2);
    EXPECT_EQ(ReadAll(SaveFile()), before) << "held";
    EXPECT_EQ(SavePackage::Default().Load<Progress>("Progress"), (Progress{5, {0, 1}}));
    // Reading the raw bytes first writes the held save out, which is the first of the two writes
    // counted below.
    EXPECT_NE(SavePackage::Default().ReadRaw().find("5"), std::string::npos) << "the raw bytes are the current ones";
    Preferences::Default().SetInt("Count", 3);
    EXPECT_TRUE(JsonStoreFile::ReleaseWrites());
    // The sum is 0 before the hold, 1 at the raw read and 1 at the release. Count was set to 2 and
    // then 3, yet that makes a single write.
    EXPECT_EQ(writes, 2) << "the save at the raw read, the preferences once at the release";
    // The hook refers to the local variable writes, so it must be gone before the test returns.
    AtomicFile::SetBeforeRenameHook({});
    Reopen();
    EXPECT_EQ(SavePackage::Default().Load<Progress>("Progress"), (Progress{5, {0, 1}}));
    EXPECT_EQ(Preferences::Default().GetInt("Count"), 3);

    // A store closed while its write is held writes it then.
    JsonStoreFile::HoldWrites();
    Preferences::Default().SetInt("Count", 4);
    Reopen();
    // Pairs with the HoldWrites above, so that no hold reaches a later test. The value itself went
    // to the disk when Reopen closed the store.
    EXPECT_TRUE(JsonStoreFile::ReleaseWrites());
    EXPECT_EQ(Preferences::Default().GetInt("Count"), 4);
}

/// The headless platform, standing in for a window.
class WindowLike : public Platform {
public:
    // The one answer not taken from the inner platform: the loop sees a window while no display is
    // needed.
    bool IsHeadless() const override { return false; }
    bool PumpEvents() override { return mInner->PumpEvents(); }
    void Present() override {
        ++presents;
        mInner->Present();
    }
    WindowSize Size() const override { return mInner->Size(); }
    std::shared_ptr<InputSource> MakeInputSource() override { return mInner->MakeInputSource(); }
    RenderDevice* Device() override { return mInner->Device(); }
    int presents = 0;

private:
    std::unique_ptr<Platform> mInner = CreateHeadlessPlatform({32, 32});
};

TEST_F(StorageTest, AWindowsStartUpWritesGoDownRightAfterItsFirstPresent) {
    WindowLike window;
    World world;
    {
        GameLoop loop(world, window);
        Preferences::Default().SetInt("Logins", 1);
        EXPECT_FALSE(std::filesystem::exists(Dir() / Preferences::kFileName)) << "held before the first picture";
        // One whole frame including its present; the writes held since the loop was constructed go
        // down within it.
        ASSERT_TRUE(loop.Step(GameLoop::kHeadlessDelta));
        EXPECT_EQ(window.presents, 1);
        EXPECT_TRUE(std::filesystem::exists(Dir() / Preferences::kFileName));
        Preferences::Default().SetInt("Logins", 2);
        EXPECT_NE(ReadAll(Dir() / Preferences::kFileName).find("2"), std::string::npos) << "then written at once";
    }
    // A loop that ends before its first frame still writes what it held.
    {
        // This loop is never stepped, so the end of the scope, which destroys it, has to let the
        // held value through.
        GameLoop unstarted(world, window);
        Preferences::Default().SetInt("Logins", 3);
    }
    Reopen();
    EXPECT_EQ(Preferences::Default().GetInt("Logins"), 3);
}

TEST_F(StorageTest, PreferencesKeepTypedValues) {
    Preferences& prefs = Preferences::Default();
    prefs.SetInt("hint_Level_003", 1);
    prefs.SetFloat("volume", 0.35f);
    prefs.SetText("name", "\xE5\x8B\x87");
    // The cast comes before the shift, as shifting a plain int by 40 bits is undefined.
    prefs.SetInt64("played_ms", int64_t(1) << 40);
    prefs.SetInt64("lowest", INT64_MIN);
    prefs.SetFlag("reviewed", true);
    Reopen();
    Preferences& again = Preferences::Default();
    EXPECT_EQ(again.GetInt64("played_ms"), int64_t(1) << 40) << "past the 32-bit range";
    EXPECT_EQ(again.GetInt64("lowest"), INT64_MIN);
    EXPECT_TRUE(again.GetFlag("reviewed"));
    EXPECT_EQ(again.GetInt("played_ms", -1), -1) << "a 64-bit value is no 32-bit one";
    // The value 1 would fit in 64 bits, but a getter answers for the type the value was stored
    // with and does not convert.
    EXPECT_EQ(again.GetInt64("hint_Level_003", -1), -1) << "nor the other way round";
    EXPECT_TRUE(again.GetFlag("missing", true));
    EXPECT_FALSE(again.GetFlag("volume")) << "another type answers the fallback";
    EXPECT_EQ(again.GetInt("hint_Level_003"), 1);
    // Compared exactly, so the text in the file must carry enough digits to give the same float
    // back.
    EXPECT_EQ(again.GetFloat("volume"), 0.35f);
    EXPECT_EQ(again.GetText("name"), "\xE5\x8B\x87");
    EXPECT_EQ(again.GetInt("volume", -1), -1) << "another type answers the fallback";
    EXPECT_EQ(again.GetText("missing", "x"), "x");
    EXPECT_TRUE(again.Has("name"));
    again.Delete("name");
    Reopen();
    EXPECT_FALSE(Preferences::Default().Has("name"));
    Preferences::Default().SetInt("name", 3);  // a key changes type when set anew
    EXPECT_EQ(Preferences::Default().GetInt("name"), 3);
}

TEST_F(StorageTest, PreferencesRefuseWhatWouldNotComeBack) {
    LogCapture log;
    Preferences::Default().SetFloat("volume", std::nanf(""));
    Preferences::Default().SetText("name", "a\xFFz");
    Reopen();
    // JSON has no NaN, so 0 is what comes back. The fallback of 1 tells that stored 0 from a
    // missing entry.
    EXPECT_EQ(Preferences::Default().GetFloat("volume", 1.0f), 0.0f);
    // The byte FF cannot occur in UTF-8; it comes back as the replacement character U+FFFD, with
    // the letters around it kept.
    EXPECT_EQ(Preferences::Default().GetText("name"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(StorageTest, ADamagedPreferencesFileIsKeptAside) {
    WriteAll(Dir() / Preferences::kFileName, R"({"format": "lineguard-preferences", "version": 1, "values": {"a": )");
    LogCapture log;
    EXPECT_EQ(Preferences::Default().GetInt("a", 5), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("not valid JSON", LogLevel::Error));
    EXPECT_EQ(Files().size(), 1u);
    EXPECT_EQ(Files()[0].rfind("preferences.json.damaged-", 0), 0u);
}

TEST_F(StorageTest, ABadPreferenceCostsOnlyItselfAndTheFileAsItWasIsKept) {
    // The adjacent literals join into one text. Entries c and d are good; the others have the
    // wrong kind of value, a fraction, or a number beyond their type.
    const std::string text = R"({"format": "lineguard-preferences", "version": 1, "values": {)"
                             R"("a": {"int": "seven"}, "b": {"float": 1e300}, "c": {"int": 4}, "d": {"text": "x"},)"
                             R"("e": {"flag": 1}, "f": {"int64": 1.5}, "g": {"int64": 18446744073709551615}}})";
    WriteAll(Dir() / Preferences::kFileName, text);
    LogCapture log;
    EXPECT_EQ(Preferences::Default().GetInt("a", 5), 5);
    EXPECT_EQ(Preferences::Default().GetFloat("b", 0.5f), 0.5f) << "beyond the float range";
    EXPECT_EQ(Preferences::Default().GetInt("c"), 4);
    EXPECT_EQ(Preferences::Default().GetText("d"), "x");
    EXPECT_TRUE(log.Contains("entry 'a'", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("entry 'b'", LogLevel::Warning));
    for (const char* key : {"e", "f", "g"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(log.Contains(std::string("entry '") + key + "'", LogLevel::Warning));
    }
    EXPECT_FALSE(Preferences::Default().GetFlag("e", false));
    EXPECT_EQ(Preferences::Default().GetInt64("f", 9), 9);
    // The number is 2^64 - 1, while a signed 64-bit value ends at 2^63 - 1. A plain conversion
    // would wrap it to -1, so the answer must be the fallback 9.
    EXPECT_EQ(Preferences::Default().GetInt64("g", 9), 9) << "beyond the 64-bit range";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line for the kept copy";
    ASSERT_EQ(Files().size(), 2u);
    // Takes whichever of the two is not the live file, so the order of the listing does not
    // matter.
    const std::string copy = Files()[0] == Preferences::kFileName ? Files()[1] : Files()[0];
    EXPECT_EQ(ReadAll(Dir() / copy), text) << "the copy is the file as it was";
}

}  // namespace
}  // namespace lg::test
