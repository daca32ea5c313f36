// Saved state under hostile conditions: a save nested past every bound or
// too large, a save the player's account may not read, a data folder that
// takes no writes, and the mode new files get.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "Engine/Storage/StorageStatus.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {
namespace fs = std::filesystem;

// Puts a real data folder into a bad state, then checks three things together: what the storage
// calls return, what the log says and which files are left. The log is captured before the storage
// is first asked, because that is when the errors come. Where permissions matter, the checks run
// in a child process, since root passes them all and a changed account must not reach the other
// tests; the child answers only through its exit code. Reopen() stands for the next start of the
// game, so that what follows is read from the files.
class StorageDamageTest : public TempDataDirTest {
protected:
    fs::path SaveFile() { return Dir() / SavePackage::kFileName; }
    static mode_t ModeOf(const fs::path& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st.st_mode & 0777;
    }
};

// Runs `body` in a child process as an account that owns nothing here
// (root reads and writes anything; the checks need someone who cannot).
// The child's exit code is what `body` returns.
#define AS_UNPRIVILEGED(body)                                                  \
    EXPECT_EXIT(                                                               \
        {                                                                      \
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99); \
            ::_exit(body());                                                   \
        },                                                                     \
        ::testing::ExitedWithCode(0), "")

TEST_F(StorageDamageTest, ASaveNestedFarPastTheBoundIsKeptAsideAndTheGameStarts) {
    // Every bracket is closed, so only the depth is wrong with this text, not its syntax.
    const std::string deep = R"({"format": "lineguard-save", "version": 1, "records": {"x": )" +
                             std::string(100000, '[') + std::string(100000, ']') + "}}";
    WriteAll(SaveFile(), deep);
    LogCapture log;
    // Asking for a record is what makes the save be read and its damage be logged.
    EXPECT_FALSE(SavePackage::Default().Has("x"));
    EXPECT_TRUE(log.Contains("nested deeper than", LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    ASSERT_EQ(Files().size(), 1u);
    // rfind with position 0 tests only the start of the name, so the rest of it may vary.
    EXPECT_EQ(Files()[0].rfind("save.json.damaged-", 0), 0u);
    EXPECT_TRUE(SavePackage::Default().Save("Flag", true));
    Reopen();
    EXPECT_EQ(SavePackage::Default().Load<bool>("Flag"), true) << "the next start reads the new save";
}

TEST_F(StorageDamageTest, ASaveFarTooLargeIsKeptAsideUnread) {
    // One byte past the limit, the smallest size that has to be refused.
    WriteAll(SaveFile(), std::string(JsonStoreFile::kMaxBytes + 1, ' '));
    LogCapture log;
    EXPECT_FALSE(SavePackage::Default().Has("x"));
    EXPECT_TRUE(log.Contains("too large", LogLevel::Error));
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(StorageDamageTest, ASaveThatCannotBeReadIsLeftInPlaceAndNothingIsWrittenOverIt) {
    SavePackage::Default().Save("Level", 12);
    Preferences::Default().SetInt("hint", 1);
    Reopen();
    // Read while the file still has its mode: after the change to 0 an ordinary account could not
    // read it back to compare.
    const std::string before = ReadAll(SaveFile());
    ::chmod(SaveFile().c_str(), 0);
    // A failed expectation in the child would not reach this process, so the results are gathered
    // in ok and returned as 0 or 1.
    AS_UNPRIVILEGED([this] {
        LogCapture log;
        SavePackage& save = SavePackage::Default();
        bool ok = !save.Has("Level") && !save.Saves();
        // Two refused saves, yet the count below allows a single error, so the failed read and
        // both refusals have to share one message.
        ok = ok && !save.Save("Level", 1) && !save.Save("Level", 2);
        ok = ok && log.Count(LogLevel::Error) == 1 && log.Contains("cannot be read", LogLevel::Error) &&
             log.Contains(SaveFile().string(), LogLevel::Error) && log.Contains("without saving", LogLevel::Error);
        ok = ok && StorageStatus::SomethingUnsaved();
        return ok ? 0 : 1;
    });
    ::chmod(SaveFile().c_str(), 0644);
    EXPECT_EQ(ReadAll(SaveFile()), before) << "left as it was";
    EXPECT_EQ(Files(), (std::vector<std::string>{Preferences::kFileName, SavePackage::kFileName})) << "nothing moved aside";
    Reopen();
    EXPECT_EQ(SavePackage::Default().Load<int>("Level"), 12) << "readable again, the progress is all there";
}

TEST_F(StorageDamageTest, AFolderThatTakesNoWritesIsSaidOnceForAllTheSaves) {
    // A file where the data folder should be: no account can write there.
    const fs::path blocked = Dir() / "blocked";
    WriteAll(blocked, "a file");
    LogCapture log;
    // The check comes before any save, since it is what writes the one error line expected at the
    // end.
    EXPECT_FALSE(StorageStatus::CheckDataFolder(blocked));
    SavePackage save(blocked / SavePackage::kFileName);
    Preferences prefs(blocked / Preferences::kFileName);
    // Two hundred failing writes in all: logging each of them, or even the first of each file,
    // would break the count of 1.
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(save.Save("Level", i));
        prefs.SetInt("hint", i);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once, at the check";
    EXPECT_TRUE(log.Contains("the game runs without saving", LogLevel::Error));
    EXPECT_TRUE(StorageStatus::SomethingUnsaved());
    // Each Save returned false but still took its value, so the last one, 99, is there to load.
    EXPECT_EQ(save.Load<int>("Level"), 99) << "the game goes on with the values in memory";
}

TEST_F(StorageDamageTest, WritesThatStartFailingAreSaidOnceAndAgainAfterTheyRecover) {
    // Without root the calls to seteuid in the child could not change accounts, and it would exit
    // with 99.
    if (::geteuid() != 0) GTEST_SKIP() << "switches accounts back and forth, which takes root";
    SavePackage& save = SavePackage::Default();
    EXPECT_TRUE(save.Save("Level", 1));
    // In a child: as an account that may not write the folder, then as root
    // again, then not again. The exit code counts the error lines.
    EXPECT_EXIT(
        {
            LogCapture log;
            auto writes = [&](bool allowed, int n) {
                // Only the effective account changes. The real one stays root, which is what
                // allows the way back; setuid, as used in the macro above, would give root up for
                // good.
                if (::seteuid(allowed ? 0 : 65534) != 0) ::_exit(99);
                // The 50 failures give one line, the single success arms the message again, and
                // the next 50 give the second: exit code 2.
                for (int i = 0; i < n; ++i) save.Save("Level", i);
            };
            writes(false, 50);
            writes(true, 1);
            writes(false, 50);
            ::_exit(log.Count(LogLevel::Error));
        },
        ::testing::ExitedWithCode(2), "");
}

TEST_F(StorageDamageTest, NewFilesFollowTheUmaskAndAReplacedFileKeepsItsMode) {
    // The umask belongs to the whole process, so the old one is kept and put back at the end.
    const mode_t old = ::umask(077);
    SavePackage::Default().Save("Level", 1);
    Preferences::Default().SetInt("hint", 1);
    ::umask(022);
    // A new file asks for 0666, and umask 077 takes away all rights of group and others, which
    // leaves 0600.
    EXPECT_EQ(ModeOf(SaveFile()), 0600u);
    EXPECT_EQ(ModeOf(Dir() / Preferences::kFileName), 0600u);
    ::chmod(SaveFile().c_str(), 0640);
    // The umask is 022 by now, so a file made with the mode of a new one would come out as 0644.
    // Staying at 0640 shows that the mode was taken from the file being replaced.
    SavePackage::Default().Save("Level", 2);
    EXPECT_EQ(ModeOf(SaveFile()), 0640u) << "the player's own choice stays";
    // Removed so that the next write makes a new file: the old one would pass on its 0600.
    fs::remove(Dir() / Preferences::kFileName);
    Reopen();
    Preferences::Default().SetInt("hint", 2);
    EXPECT_EQ(ModeOf(Dir() / Preferences::kFileName), 0644u) << "under umask 022";
    ::umask(old);
}

}  // namespace
}  // namespace lg::test
