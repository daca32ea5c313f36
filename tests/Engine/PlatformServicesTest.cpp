// The engine services the SDK layer and the reward module stand on: opening
// a web page (only http and https, never through a shell, nothing started
// headless) or a mail link (only mailto, its parts percent-encoded), the
// clipboard (in memory headless), the main-thread queue, which keeps
// running a frame's batch when one action throws, and the compose cache the
// window names for X11 only where the player has none.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Clipboard.h"
#include "Engine/Platform/ComposeCache.h"
#include "Engine/Platform/UrlOpener.h"

namespace lg::test {
namespace {

// Checks which links may be opened and how text is encoded for them, then the clipboard, the
// main-thread queue and the compose cache scope. For the link tests SetUp puts in an opener that
// records each address and answers true, so a test can compare the answer with what was really
// passed on. TearDown removes it and switches headless mode back on, which one test turns off. The
// rest work on state shared by the whole process, so they reset the clipboard and queue or restore
// the environment variables they change.
class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds a pointer to this fixture, so it must be taken out again before the
        // fixture is destroyed.
        SetUrlOpenerForTests([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    void TearDown() override {
        SetUrlOpenerForTests({});
        Application::SetHeadless(true);
    }
    std::vector<std::string> opened;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Refused besides other schemes are addresses with no host, with a space or line break, and
    // with no scheme at all. The scheme may be in capitals.
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--x", false},
        {"https://example.com/;$(reboot)", true},  // one argument: no shell ever sees it
        {"", false},
        {"example.com", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Emptied for each case, so the count below is 0 or 1 for this address alone.
        opened.clear();
        EXPECT_EQ(OpenUrl(c.url), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    EXPECT_FALSE(log.Contains("passwd")) << "the address is not logged";
}

TEST_F(UrlOpenerTest, HeadlessStartsNothingAndAnswersTrue) {
    // Without the recording opener the call takes its normal way, where headless mode decides.
    SetUrlOpenerForTests({});
    // Stops the test before a real browser could be started.
    ASSERT_TRUE(Application::IsHeadless());
    LogCapture log;
    EXPECT_TRUE(OpenUrl("https://example.com/privacy"));
    EXPECT_TRUE(log.Contains("headless"));
    // Headless mode does not skip the check of the scheme: a refused address is still answered
    // with false.
    EXPECT_FALSE(OpenUrl("ftp://example.com"));
}

TEST_F(UrlOpenerTest, TheBrowserGetsTheAddressAsItsOneArgument) {
    // A stand-in xdg-open first on the PATH writes what it was given.
    SetUrlOpenerForTests({});
    // The process id keeps test runs that happen at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("lg-url-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path out = dir / "args";
    {
        // The inner block closes the script before it is run, since Linux refuses to execute a
        // file that is still open for writing.
        std::ofstream script(dir / "xdg-open");
        // Writes the number of arguments and the first one to a temporary name, then renames it.
        // The loop that waits for the file thus never finds it half written.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".tmp\" && mv \""
               << out.string() << ".tmp\" \"" << out.string() << "\"\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer hold after setenv.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    Application::SetHeadless(false);
    // Holds a semicolon, a command substitution, backquotes and a pipe. ${IFS} stands in for a
    // space, which the address check would refuse. If a shell read it, the file named pwned would
    // appear.
    const std::string url = "https://example.com/a;$(touch${IFS}" + (dir / "pwned").string() + ")&b=`id`|x";
    EXPECT_TRUE(OpenUrl(url));
    // The browser runs as its own process and may finish after OpenUrl returns, so this waits up
    // to 500 x 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned")) << "nothing in the address ran";
    std::filesystem::remove_all(dir);
}

TEST_F(UrlOpenerTest, OnlyMailLinksWithAnAddressOpenAsMail) {
    struct Case {
        const char* link;
        bool opens;
    };
    // Both sides of the @ must be filled, and a leading dash is refused, as a program could take
    // it for an option.
    const Case cases[] = {
        {"mailto:help@example.com", true},
        {"MAILTO:help@example.com?subject=Line%20Guard", true},
        {"mailto:help@example.com?subject=a b", false},
        {"mailto:?subject=x", false},
        {"mailto:@example.com", false},
        {"mailto:help@", false},
        {"mailto:help@example.com\n--x", false},
        {"https://example.com", false},
        {"-mailto:help@example.com", false},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        EXPECT_EQ(OpenMailLink(c.link), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    EXPECT_FALSE(OpenUrl("mailto:help@example.com")) << "a web page is never a mail link";
    EXPECT_FALSE(log.Contains("help@")) << "the link is not logged";
}

TEST(PercentEncodeTest, KeepsOnlyUnreservedCharactersAndThoseAskedFor) {
    EXPECT_EQ(PercentEncode("Line Guard"), "Line%20Guard");
    EXPECT_EQ(PercentEncode("a&body=x?cc=y#z"), "a%26body%3Dx%3Fcc%3Dy%23z") << "no header can be smuggled in";
    EXPECT_EQ(PercentEncode("help@example.com", "@"), "help@example.com");
    EXPECT_EQ(PercentEncode("help@example.com"), "help%40example.com");
    // Two characters of three UTF-8 bytes each become six escapes.
    EXPECT_EQ(PercentEncode("线条"), "%E7%BA%BF%E6%9D%A1") << "UTF-8 bytes one by one";
    EXPECT_EQ(PercentEncode("-._~Az09"), "-._~Az09");
    // The length is given because a plain literal would end at the NUL. The four bytes a, 0, b and
    // line feed become a, %00, b and %0A.
    EXPECT_EQ(PercentEncode(std::string("a\0b\n", 4)), "a%00b%0A");
}

TEST(ClipboardTest, HeadlessTheClipboardIsKeptInMemory) {
    ASSERT_TRUE(Application::IsHeadless());
    Clipboard::ResetForTests();
    EXPECT_EQ(Clipboard::GetText(), "");
    EXPECT_TRUE(Clipboard::SetText("AB12CD"));
    EXPECT_EQ(Clipboard::GetText(), "AB12CD");
    // Nine bytes: four of text, the NUL and four more. Only the first four come back.
    EXPECT_TRUE(Clipboard::SetText(std::string("code\0rest", 9)));
    EXPECT_EQ(Clipboard::GetText(), "code") << "a NUL ends the text";
    EXPECT_TRUE(Clipboard::SetText("邀请码"));
    EXPECT_EQ(Clipboard::GetText(), "邀请码");
    Clipboard::ResetForTests();
}

TEST(MainThreadTest, AThrowingActionIsLoggedAndTheRestOfTheBatchRuns) {
    MainThread::Clear();
    std::vector<int> ran;
    MainThread::Post([&] { ran.push_back(1); });
    MainThread::Post([] { throw std::runtime_error("callback failed"); });
    // An int is no std::exception, so catching only that type would let this one escape and stop
    // the batch before the last action.
    MainThread::Post([] { throw 7; });
    MainThread::Post([&] { ran.push_back(4); });
    LogCapture log;
    MainThread::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    // Each of the two throwing actions is logged once, whether or not it has a message.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("callback failed", LogLevel::Error));
    EXPECT_EQ(MainThread::Pending(), 0u);
}

/// An environment variable as it was, put back at the end of the scope.
class EnvKept {
public:
    // Copies the value, since a later setenv may make the pointer invalid. An absent variable
    // leaves the optional empty, which differs from one set to an empty text.
    explicit EnvKept(const char* name) : mName(name) {
        if (const char* v = std::getenv(name)) mValue = v;
    }
    ~EnvKept() { mValue ? ::setenv(mName, mValue->c_str(), 1) : ::unsetenv(mName); }
    // A copy would put the variable back a second time.
    EnvKept(const EnvKept&) = delete;
    EnvKept& operator=(const EnvKept&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* mName;
    std::optional<std::string> mValue;
};

TEST(ComposeCacheTest, TheDataFolderIsNamedOnlyWhereThePlayerHasNoCacheAndOnlyForTheScope) {
    // Restored by their destructors, so the environment comes back even when a failed assertion
    // leaves the test early.
    const EnvKept home("HOME"), named("XCOMPOSECACHE");
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lg_compose_" + std::to_string(::getpid()));
    struct Case {
        const char* what;
        bool ownVariable, ownFolder, expectNamed;
    };
    for (const Case& c : {Case{"no cache of the player's", false, false, true},
                          Case{"XCOMPOSECACHE set", true, false, false},
                          Case{"~/.compose-cache there", false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so neither the player's cache nor the data folder
        // of an earlier case can affect it.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "home");
        if (c.ownFolder) std::filesystem::create_directories(root / "home" / ".compose-cache");
        ::setenv("HOME", (root / "home").c_str(), 1);
        c.ownVariable ? ::setenv("XCOMPOSECACHE", "/players/own", 1) : ::unsetenv("XCOMPOSECACHE");
        const std::filesystem::path folder = root / "data" / "cache" / "compose";
        {
            // Lives only inside this block: the value is read once while it exists and once after
            // it has gone.
            const ComposeCacheScope scope(folder);
            EXPECT_EQ(scope.Named(), c.expectNamed);
            const char* during = std::getenv("XCOMPOSECACHE");
            if (c.expectNamed) {
                ASSERT_NE(during, nullptr);
                EXPECT_EQ(std::filesystem::path(during), folder);
                // libX11 keeps a cache only in a folder private to its user.
                EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
                          std::filesystem::perms::owner_all);
            } else {
                EXPECT_EQ(during ? std::string(during) : "", c.ownVariable ? "/players/own" : "");
                // When the player's own choice stands, the folder is not even created.
                EXPECT_FALSE(std::filesystem::exists(folder));
            }
        }
        const char* after = std::getenv("XCOMPOSECACHE");
        EXPECT_EQ(after ? std::string(after) : "", c.ownVariable ? "/players/own" : "")
            << "programs the game starts inherit nothing";
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace lg::test
