// The network libraries loaded ahead in the idle time: asked for, nothing
// starts until the frame loop has idle time; then the thread loads both,
// tells so, and a second start does nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Crypto/CryptoLibrary.h"
#include "Engine/Net/CurlLibrary.h"
#include "Engine/Net/NetLibraries.h"

namespace lg::test {
namespace {

TEST(NetLibrariesTest, TheIdleThreadStartsWithTheLoopsIdleTimeAndLoadsBoth) {
    NetLibraries::SetLoadAhead(true);
    NetLibraries::LoadInIdleTime();
    NetLibraries::LoadInIdleTime();
    // Frames run back to back leave no idle time: nothing loads beside them.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(NetLibraries::Loaded());
    NetLibraries::OnLoopIdle();
    NetLibraries::OnLoopIdle();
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
