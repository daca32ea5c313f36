/*
 * Checks how ParseOptions fills AppOptions from a command line, for the reward service address and
 * the internet check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "App/AppOptions.h"

namespace lg {
namespace {

// The argv pointers refer to the strings in `args`, taken by value so that they can be changed and
// outlive the call. The program name goes first, as in a real argv.
std::optional<int> Parse(std::vector<std::string> args, AppOptions& out) {
    args.insert(args.begin(), "lineguard");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(AppOptionsTest, RewardServiceTakesAnHttpAddressEndingInASlash) {
    for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
             {"http://127.0.0.1:8090", "http://127.0.0.1:8090/"},
             {"https://rewards.example/api/", "https://rewards.example/api/"}}) {
        AppOptions options;
        // An empty result means the options were accepted; a refused command line returns a value
        // instead.
        EXPECT_FALSE(Parse({"--reward-service", given}, options)) << given;
        EXPECT_EQ(options.rewardService, kept);
    }
    AppOptions options;
    // Captured and dropped, so the expected complaint stays out of the test log.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Parse({"--reward-service", "file:///etc/passwd"}, options));
    testing::internal::GetCapturedStderr();
    // The same options object is parsed into again, so this also shows that the refused address
    // was not kept.
    EXPECT_TRUE(Parse({}, options) == std::nullopt && options.rewardService.empty());
}

TEST(AppOptionsTest, CheckInternetIsOffUnlessAsked) {
    AppOptions options;
    EXPECT_FALSE(Parse({}, options));
    EXPECT_FALSE(options.checkInternet);
    EXPECT_FALSE(Parse({"--check-internet"}, options));
    EXPECT_TRUE(options.checkInternet);
}

}  // namespace
}  // namespace lg
