// Dates in their one text form, and the blocking GET's bounds: schemes, size
// and time.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/DateText.h"
#include "Engine/Net/BlockingGet.h"

namespace lg::test {
namespace {

using namespace std::chrono;

TEST(DateTextTest, OneFixedFormBothWays) {
    // A local_seconds carries no time zone, so the expected text is the same wherever the test
    // runs.
    const local_seconds t = local_days(year(2024) / May / 1) + hours(13) + minutes(5) + seconds(9);
    EXPECT_EQ(FormatIsoDateTime(t), "2024-05-01T13:05:09");
    EXPECT_EQ(ParseIsoDateTime("2024-05-01T13:05:09"), t);
    // The trailing Z is read past without shifting the hour: 13:05:09Z gives the same local value
    // as 13:05:09.
    EXPECT_EQ(ParseIsoDateTime("2024-05-01T13:05:09Z"), t) << "a property list's UTC form";
    // The form has room for four digits of year, so the year 12000 comes out as the last second
    // that fits.
    EXPECT_EQ(FormatIsoDateTime(local_days(year(12000) / 1 / 1)), "9999-12-31T23:59:59");

    const char* bad[] = {"", "2024-05-01", "2024-05-01 13:05:09", "01/05/2024 13:05:09", "2024-13-01T00:00:00",
                         "2023-02-29T00:00:00", "2024-05-01T24:00:00", "2024-05-01T13:60:00",
                         "2024-05-01T13:05:09+02:00", "Wednesday", "2024-05-01T13:05:0x"};
    // The near misses fail on the calendar as well as the shape: month 13, 29 February in a common
    // year, hour 24 and minute 60 are all refused.
    for (const char* text : bad) EXPECT_FALSE(ParseIsoDateTime(text)) << text;

    const local_seconds now = LocalNow();
    // The value is held in whole seconds, the finest step the text can express, so nothing is lost
    // on the way.
    EXPECT_EQ(ParseIsoDateTime(FormatIsoDateTime(now)), now);
}

class BlockingGetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's directory.
        mDir = std::filesystem::temp_directory_path() / ("lg_fetch_" + std::to_string(getpid()));
        std::filesystem::create_directories(mDir);
    }
    void TearDown() override { std::filesystem::remove_all(mDir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its address is returned.
        std::ofstream(mDir / name, std::ios::binary) << bytes;
        return "file://" + (mDir / name).string();
    }
    std::filesystem::path mDir;
};

TEST_F(BlockingGetTest, ReadsAFileAndRefusesWhatPassesItsBounds) {
    const std::string small = Write("small.txt", "app_name=Line Guard\n");
    BlockingGetResult r = BlockingGet(small);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, "app_name=Line Guard\n");

    BlockingGetLimits tight;
    // The file holds 20 bytes, twice this cap. A refusal must leave the body empty rather than cut
    // off at 10.
    tight.maxBytes = 10;
    r = BlockingGet(small, tight);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("larger than 10 bytes"), std::string::npos) << r.error;

    const std::string big = Write("big.bin", std::string(300000, 'x'));
    tight.maxBytes = 100000;
    EXPECT_FALSE(BlockingGet(big, tight).ok) << "a cap is a cap, however the reply is cut";

    r = BlockingGet("file://" + (mDir / "missing.txt").string());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());

    r = BlockingGet("http://127.0.0.1:9/");
    EXPECT_FALSE(r.ok) << "file is the only scheme unless the caller names others";
    // The missing first letter lets the check match the word with a capital or a small p.
    EXPECT_NE(r.error.find("rotocol"), std::string::npos) << r.error;
}

TEST_F(BlockingGetTest, AServerThatNeverAnswersEndsAtTheTimeOut) {
    // The listener never calls accept. The system completes the connection from the backlog by
    // itself, so the client gets through and then waits for a reply that does not come.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t len = sizeof addr;
    // The port was left at 0, which makes bind pick a free one; it has to be read back before the
    // address can be built.
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);

    BlockingGetLimits limits;
    limits.schemes = "http";
    limits.timeout = milliseconds(300);
    const auto start = steady_clock::now();
    const BlockingGetResult r = BlockingGet("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", limits);
    const auto took = steady_clock::now() - start;
    close(listener);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("no reply within 300 ms"), std::string::npos) << r.error;
    // Far above the 300 ms limit, so a busy machine does not fail the test, while a call that
    // hangs does.
    EXPECT_LT(took, seconds(5));
}

}  // namespace
}  // namespace lg::test
