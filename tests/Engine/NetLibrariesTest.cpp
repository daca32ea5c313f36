// The network libraries loaded ahead in the idle time: the thread loads
// both, tells so, and a second start does nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Crypto/CryptoLibrary.h"
#include "Engine/Net/CurlLibrary.h"
#include "Engine/Net/NetLibraries.h"

namespace lg::test {
namespace {

TEST(NetLibrariesTest, TheIdleThreadLoadsBothAndTellsSo) {
    NetLibraries::SetLoadAhead(true);
    NetLibraries::LoadInIdleTime();
    NetLibraries::LoadInIdleTime();
    // Idle time is what the thread gets: this thread sleeps to leave some.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!NetLibraries::Loaded() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    NetLibraries::Finish();
    EXPECT_TRUE(NetLibraries::Loaded());
    EXPECT_NE(Curl(), nullptr);
    EXPECT_NE(Crypto(), nullptr);
    NetLibraries::SetLoadAhead(false);
}

}  // namespace
}  // namespace lg::test
