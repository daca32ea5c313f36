// The native bridge: what each operation sends to the native SDK object
// (method, typed arguments, order), what it answers, and what a failing call
// answers.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SDK/Bridge/ORVNativeInterfaceAndroid.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "tests/SDK/BridgeFixture.h"
#include "tests/SDK/BridgeOperations.h"

namespace lg::test {
namespace {

// Cuts a described call down to its method name: "getConfigInt(text:HasBlock)" gives
// "getConfigInt". A text without a bracket comes back whole, since substr then runs to the end.
std::string Method(const std::string& described) { return described.substr(0, described.find('(')); }

class NativeBridgeTest : public BridgeTest {
protected:
    // A method and not a constant, because the rows need a rectangle that belongs to the current
    // test's world.
    std::vector<BridgeOpRow> Rows() { return BridgeOperations(MiddleRect()); }
};

TEST_F(NativeBridgeTest, EachOperationSendsItsMethodAndTypedArgumentsInOrder) {
    ORVNativeInterface& bridge = Bridge();
    for (const BridgeOpRow& row : Rows()) {
        // Forgets the calls of the row before, so the comparison sees just this operation. Whole
        // lists are compared: a missing, extra or reordered call fails.
        sdk->ClearCalls();
        row.op(bridge);
        EXPECT_EQ(sdk->Described(), row.sent) << row.name;
    }
    EXPECT_TRUE(ORVSDKCallback::initCallback) << "Init stores the one-shot init callback";
    EXPECT_TRUE(ORVSDKCallback::gameFocusCallback && ORVSDKCallback::rewardClickCallback) << "the listeners are stored";
}

TEST_F(NativeBridgeTest, AFailingCallIsOneErrorLineAndNothingEscapes) {
    ORVNativeInterface& bridge = Bridge();
    for (const BridgeOpRow& row : Rows()) {
        // Makes each method that the row is expected to call throw.
        for (const std::string& call : row.sent) sdk->ThrowOn(Method(call));
        LogCapture log;
        EXPECT_NO_THROW(row.op(bridge)) << row.name;
        // One error per expected call also proves that an operation goes on after a failure: if it
        // sends two calls and the first throws, the second must still be tried and logged.
        EXPECT_EQ(log.Count(LogLevel::Error), int(row.sent.size())) << row.name;
        // Turned off again, as rows may share a method and the next one must start with its own
        // failures alone.
        for (const std::string& call : row.sent) sdk->ThrowOn(Method(call), false);
    }
}

// One query and its three expectations: the call it sends, the answer when that works and the
// answer when it throws. A null answer field leaves the fake SDK as the test set it up, which the
// config rows use.
struct QueryRow {
    const char* name;
    const char* method;
    NativeValue answer;
    std::function<std::string(ORVNativeInterface&)> ask;
    std::string sent;
    std::string answered;
    std::string onFailure;
};

// Both forms turn an answer into text so that one table can hold them all. The "text:" prefix
// keeps a string that reads "null" apart from a missing one. Don't pass a bare string literal: it
// converts to bool and picks the first form.
std::string Show(bool b) { return b ? "true" : "false"; }
std::string Show(const std::optional<std::string>& t) { return t ? "text:" + *t : "null"; }

TEST_F(NativeBridgeTest, QueriesAnswerTheNativeResultAndTheFormsEmptyAnswerOnFailure) {
    ORVNativeInterface& bridge = Bridge();
    // With echo on, the fake SDK answers the default it was sent, so ShowReviewLevel asked with 6
    // gives 6. The remote value set below wins over the echo: BonusDiamond asked with 5000 gives
    // 7000.
    sdk->EchoDefault(ORVNativeNames::kGetConfigInt);
    sdk->EchoDefault(ORVNativeNames::kGetConfigBool);
    sdk->EchoDefault(ORVNativeNames::kGetConfigString);
    sdk->SetRemote("BonusDiamond", int32_t(7000));
    const std::vector<QueryRow> rows = {
        {"isBannerAdReady", "isBannerAdReady", true, [](auto& b) { return Show(b.isBannerAdReady()); }, "isBannerAdReady()", "true", "false"},
        {"isVideoAdReady", "isVideoAdReady", true, [](auto& b) { return Show(b.isVideoAdReady()); }, "isVideoAdReady()", "true", "false"},
        {"isRewardAdReady", "isRewardAdReady", true, [](auto& b) { return Show(b.isRewardAdReady()); }, "isRewardAdReady()", "true", "false"},
        {"isInterstitialAdReady", "isInterstitialAdReady", true, [](auto& b) { return Show(b.isInterstitialAdReady()); },
         "isInterstitialAdReady()", "true", "false"},
        {"IsReadyNativeAd", "isNativeAdReady", true, [](auto& b) { return Show(b.IsReadyNativeAd()); }, "isNativeAdReady()", "true", "false"},
        {"GetConfigInt remote", "getConfigInt", {}, [](auto& b) { return std::to_string(b.GetConfigInt("BonusDiamond", 5000)); },
         "getConfigInt(text:BonusDiamond, i32:5000)", "7000", "0"},
        {"GetConfigInt default", "getConfigInt", {}, [](auto& b) { return std::to_string(b.GetConfigInt("ShowReviewLevel", 6)); },
         "getConfigInt(text:ShowReviewLevel, i32:6)", "6", "0"},
        {"GetConfigBool default", "getConfigBool", {}, [](auto& b) { return Show(b.GetConfigBool("HasBlock", true)); },
         "getConfigBool(text:HasBlock, bool:true)", "true", "false"},
        {"GetConfigString default", "getConfigString", {}, [](auto& b) { return Show(b.GetConfigString("BonusLevel", "5,10")); },
         "getConfigString(text:BonusLevel, text:5,10)", "text:5,10", "null"},
        {"GetChannel", "getChannel", "GooglePlay", [](auto& b) { return Show(b.GetChannel()); }, "getChannel()", "text:GooglePlay", "null"},
    };
    for (const QueryRow& row : rows) {
        if (!row.answer.IsNull()) sdk->Answer(row.method, row.answer);
        sdk->ClearCalls();
        EXPECT_EQ(row.ask(bridge), row.answered) << row.name;
        EXPECT_EQ(sdk->Described(), std::vector<std::string>{row.sent}) << row.name;

        // On failure the caller's default is not used: GetConfigInt asked with 5000 answers 0 and
        // GetConfigBool asked with true answers false. Game code can't count on its default
        // surviving a broken call.
        sdk->ThrowOn(row.method);
        LogCapture log;
        EXPECT_EQ(row.ask(bridge), row.onFailure) << row.name << " failing";
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << row.name;
        sdk->ThrowOn(row.method, false);
    }
}

TEST_F(NativeBridgeTest, ANullOrMistypedAnswerIsTheFormsEmptyAnswer) {
    ORVNativeInterface& bridge = Bridge();
    sdk->Answer(ORVNativeNames::kGetChannel, NativeValue::Null());
    {
        LogCapture log;
        EXPECT_EQ(bridge.GetChannel(), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "null is an answer, not a failure";
    }
    sdk->Answer(ORVNativeNames::kIsRewardAdReady, "yes");
    // The value 5 would fit, but the type is 64-bit where 32-bit is expected, so it counts as
    // mistyped. The answer is 0, neither 5 nor the default 5000.
    sdk->Answer(ORVNativeNames::kGetConfigInt, int64_t(5));
    LogCapture log;
    EXPECT_FALSE(bridge.isRewardAdReady());
    EXPECT_EQ(bridge.GetConfigInt("BonusDiamond", 5000), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// The finite rows follow 20 t² + 10 (t + 1) x intensity, cut to a whole number and held between 0
// and the largest int. Type 2 at 0.3 gives 80 + 9 = 89, and type 0 at 0.29 gives 2.9, sent as 2.
// Not-a-number gives 0.
TEST(NativeBridgeConversions, ShakeLengthIsComputedInSinglePrecisionAndSaturates) {
    using A = ORVNativeInterfaceAndroid;
    // The upper bound is that of a 32-bit int although the expected values are 64-bit, so a result
    // that wrapped round would show up as a mismatch.
    constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        int32_t type;
        float intensity;
        int64_t sent;
    } rows[] = {
        {0, 1.0f, 10}, {1, 0.5f, 30}, {2, 1.0f, 110}, {0, 0.29f, 2}, {2, 0.3f, 89}, {-1, 1.0f, 20},
        {0, std::nanf(""), 0}, {3, inf, kMaxInt}, {3, -inf, 0}, {0, 1e30f, kMaxInt},
        {0, -5.0f, 0},                          // no negative length
        {kMaxInt, 1.0f, kMaxInt},               // type + 1 and 20 t^2 would overflow
        {std::numeric_limits<int32_t>::min(), 0.0f, kMaxInt},
        {10000, 0.0f, 2000000000}, {10363, 0.0f, kMaxInt},  // 20 t^2 past the int range
    };
    for (const Row& r : rows) EXPECT_EQ(A::ShakeLength(r.type, r.intensity), r.sent) << r.type << ", " << r.intensity;
}

// The points are the top left and bottom right corners with y counted from the bottom of a 1920
// high screen. The top is therefore 1920 - 1800 = 120, and the height 1800 - 1500 = 300.
TEST(NativeBridgeConversions, NativeAdRectangleIsMeasuredFromTheTopEdge) {
    auto r = ORVNativeInterfaceAndroid::NativeAdRectFrom({100, 1800}, {500, 1500}, 1920);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    EXPECT_EQ(r.width, 400);
    EXPECT_EQ(r.height, 300);
}

}  // namespace
}  // namespace lg::test
