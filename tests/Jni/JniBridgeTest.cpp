// The bridge over JNI, against the Java stand-in of the native SDK: every
// operation reaches the Java method it names with the Java types and values
// it should, answers come back, and a Java exception is the operation's
// failure value and one error line.

#include <gtest/gtest.h>

#include "SDK/Bridge/ORVNativeNames.h"
#include "tests/Jni/JniFixture.h"
#include "tests/SDK/BridgeOperations.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

TEST_F(JniBridgeTest, EveryOperationReachesTheStandInWithItsJavaTypes) {
    ORVNativeInterface& bridge = Bridge();
    // Checked before the loop, which clears the recorded calls.
    EXPECT_EQ(JavaCalls(), std::vector<std::string>{"factory"}) << "the factory, once";
    for (const BridgeOpRow& row : BridgeOperations(MiddleRect())) {
        // Cleared for each row, so that row.sent is compared with the calls of that one operation.
        ClearJavaCalls();
        row.op(bridge);
        EXPECT_EQ(JavaCalls(), row.sent) << row.name;
    }
}

TEST_F(JniBridgeTest, AnswersComeBackAsTheirJavaMethodsGaveThem) {
    ORVNativeInterface& bridge = Bridge();
    Script("answerBool", {N::kIsRewardAdReady, true});
    // The width matters: int32_t crosses as a Java int, where int64_t would be a long.
    Script("setRemoteInt", {"BonusDiamond", int32_t(7000)});
    Script("setRemoteText", {"LevelList", "3,5,8"});
    Script("answerText", {N::kGetChannel, "AndroidRoot"});
    EXPECT_TRUE(bridge.isRewardAdReady());
    EXPECT_FALSE(bridge.isInterstitialAdReady());
    EXPECT_EQ(bridge.GetConfigInt("BonusDiamond", 5000), 7000);
    // No value was set for this key, so the default passed in comes back, whereas BonusDiamond
    // gave 7000 in place of its default 5000.
    EXPECT_EQ(bridge.GetConfigInt("ShowReviewLevel", 6), 6);
    EXPECT_TRUE(bridge.GetConfigBool("HasBlock", true));
    EXPECT_EQ(bridge.GetConfigString("LevelList", ""), "3,5,8");
    EXPECT_EQ(bridge.GetConfigString("Missing", "fallback"), "fallback");
    EXPECT_EQ(bridge.GetChannel(), "AndroidRoot");
    Script("answerNull", {N::kGetChannel});
    EXPECT_EQ(bridge.GetChannel(), std::nullopt) << "a Java null is none, not an empty text";
}

TEST_F(JniBridgeTest, AJavaExceptionIsTheFailureValueAndOneErrorLine) {
    ORVNativeInterface& bridge = Bridge();
    struct Row {
        const char* method;
        // Turns the answer into text, so that methods with different return types share one table.
        // Calls that return nothing give "done", which shows that no C++ exception came out.
        std::function<std::string(ORVNativeInterface&)> ask;
        std::string failure;
    };
    // The defaults passed in differ from the failure values, to tell the two apart: GetConfigInt
    // is given 9 and fails with 0, GetConfigBool is given true and fails with false.
    const Row rows[] = {
        {N::kGetConfigInt, [](auto& b) { return std::to_string(b.GetConfigInt("k", 9)); }, "0"},
        {N::kGetConfigBool, [](auto& b) { return std::string(b.GetConfigBool("k", true) ? "true" : "false"); }, "false"},
        {N::kGetConfigString, [](auto& b) { return b.GetConfigString("k", "d").value_or("null"); }, "null"},
        {N::kIsRewardAdReady, [](auto& b) { return std::string(b.isRewardAdReady() ? "true" : "false"); }, "false"},
        {N::kShowRewardAd, [](auto& b) { b.showRewardAd("RV_Get_Tips", -1); return std::string("done"); }, "done"},
        {N::kOnEvent, [](auto& b) { b.onEvent("e", ORVEventMap{{"k", "v"}}); return std::string("done"); }, "done"},
    };
    for (const Row& r : rows) {
        Script("throwOn", {r.method, true});
        // Created inside the loop, so the count of one covers this row alone.
        LogCapture log;
        EXPECT_EQ(r.ask(bridge), r.failure) << r.method;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << r.method;
        EXPECT_TRUE(log.Contains("IllegalStateException: the stand-in fails", LogLevel::Error)) << r.method;
        Script("throwOn", {r.method, false});
    }
    // The exception is cleared: the next call goes through.
    Script("answerBool", {N::kIsRewardAdReady, true});
    EXPECT_TRUE(bridge.isRewardAdReady());
}

TEST_F(JniBridgeTest, WhatJavaCannotServeIsANativeError) {
    EXPECT_THROW(jvm->OpenClass("com.lineguard.sdk.NoSuchSdk"), NativeError);
    try {
        // Opened a second time because EXPECT_THROW does not hand over the exception, and its text
        // must name the Java cause.
        jvm->OpenClass("com.lineguard.sdk.NoSuchSdk");
    } catch (const NativeError& e) {
        EXPECT_NE(std::string(e.what()).find("ClassNotFoundException"), std::string::npos) << e.what();
    }
    // Taken straight from the factory and not from the bridge, so that errors reach the test as
    // exceptions.
    std::shared_ptr<NativeObject> sdk = jvm->OpenClass(N::kSdkClass)->CallStaticObject(N::kFactory, {});
    struct Row {
        const char* method;
        NativeArgs args;
    };
    const Row rows[] = {
        {"noSuchMethod", {}},
        {N::kShowBannerAd, {"top"}},                 // an int is due
        {N::kShowBannerAd, {int64_t(1)}},            // an int, not a long
        {N::kShowRewardAd, {"RV_Get_Tips"}},         // one argument short
        {N::kSetLogEnable, {NativeValue::Null()}},   // a null fits no boolean
    };
    // A method is found by its name together with the number and types of its arguments, so a
    // wrong type or a missing argument ends in the same Java exception as an unknown name.
    for (const Row& r : rows) {
        try {
            sdk->Call(r.method, r.args);
            ADD_FAILURE() << r.method << " should not be found";
        } catch (const NativeError& e) {
            EXPECT_NE(std::string(e.what()).find("NoSuchMethodException"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(jvm->OpenClass(N::kSdkClass)->CallStaticObject("noFactory", {}), NativeError);
    // A null stands for any object: the text parameter of toast.
    sdk->Call(N::kToast, {NativeValue::Null()});
    // The same null was refused for a boolean above: a Java primitive cannot be null, a text
    // parameter can.
    EXPECT_EQ(JavaCalls().back(), "toast(null)");
    EXPECT_THROW(Script("notCrossable"), NativeError) << "a Java object that is no value does not cross";
}

TEST_F(JniBridgeTest, AMissingSdkClassLeavesTheBridgeOnItsStandIn) {
    // A build whose class path lacks the SDK: the bridge logs once and goes on.
    NativeRuntime::Install(nullptr);
    // Ignores the name asked for and looks up a class that does not exist, so the failure comes
    // from a real lookup through JNI.
    class Missing : public NativeRuntime {
    public:
        explicit Missing(std::shared_ptr<JniRuntime> jvm) : mJvm(std::move(jvm)) {}
        std::unique_ptr<NativeClass> OpenClass(std::string_view) override {
            return mJvm->OpenClass("com.lineguard.sdk.NotShipped");
        }
        std::shared_ptr<JniRuntime> mJvm;
    };
    // Has to be installed before Bridge() is called, as the bridge finds its SDK class through the
    // installed runtime.
    NativeRuntime::Install(std::make_shared<Missing>(jvm));
    LogCapture log;
    ORVNativeInterface& bridge = Bridge();
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(bridge.isRewardAdReady());
}

}  // namespace
}  // namespace lg::test
