/*
 * Gives the SDK test screen compile-time C strings, reached through the struct's name, so no
 * object is needed. They are pointers to string literals, which live for the whole program and can
 * be kept without copying. Log texts come in two kinds: whole lines, and beginnings that end in a
 * space and wait for a value. The names and values sent as analytics stand apart at the end and
 * carry no log prefix.
 */
#pragma once
// The SDK demo's fixed texts: its log lines (a value follows its text), the
// events its analytics button sends, the text it shares and the level name
// of its "level back" button.

namespace lg::sdkdemo {

struct Texts {
    static constexpr const char* Init = "SDK demo: init pressed";
    static constexpr const char* UserSource = "SDK demo: asking for the user source";
    static constexpr const char* SetLogEnable = "SDK demo: the SDK log is switched on at start";
    static constexpr const char* CommonCallback = "SDK demo: listening for the remote configuration";
    // The closing space is part of the text, because the value is joined straight on: a value of 1
    // reads "SDK demo: remote configuration: 1".
    static constexpr const char* CommonResult = "SDK demo: remote configuration: ";
    static constexpr const char* SetGameFocusListener = "SDK demo: listening for focus changes";
    static constexpr const char* FocusLost = "SDK demo: focus lost";
    static constexpr const char* FocusBack = "SDK demo: focus back";
    static constexpr const char* ShowRewardAd = "SDK demo: showing a rewarded ad";
    static constexpr const char* IsReadyRV = "SDK demo: is a rewarded ad ready?";
    static constexpr const char* IsReadyIV = "SDK demo: is an interstitial ready?";
    // Does not say which question it answers, so it makes sense just after the line that asked,
    // such as IsReadyRV or IsReadyIV.
    static constexpr const char* Answer = "SDK demo: answer: ";
    static constexpr const char* Shared = "SDK demo: shared a text";
    static constexpr const char* ShowBanner = "SDK demo: showing the banner";
    static constexpr const char* HideBanner = "SDK demo: hiding the banner";
    static constexpr const char* LogEvent = "SDK demo: sending four events";
    // The level number is fixed inside the text here and in the next three level lines that name
    // one, so a button that reports another level needs its text changed too.
    static constexpr const char* LevelStart = "SDK demo: level 1 starts";
    static constexpr const char* LevelSucc = "SDK demo: level 1 won";
    static constexpr const char* LevelFailed = "SDK demo: level 2 failed";
    static constexpr const char* LevelRetry = "SDK demo: level 3 retried";
    static constexpr const char* LevelBack = "SDK demo: level left";
    // This and the next two lines spell out the configuration key; reading a different key does
    // not change what the log says.
    static constexpr const char* GetConfigBool = "SDK demo: reading HasBlock";
    static constexpr const char* GetConfigInt = "SDK demo: reading ShowReviewLevel";
    static constexpr const char* GetConfigStr = "SDK demo: reading LevelList";
    static constexpr const char* GetChannel = "SDK demo: the channel is ";
    static constexpr const char* Review = "SDK demo: asking for a review";
    static constexpr const char* Privacy = "SDK demo: opening the privacy policy";
    static constexpr const char* MoreGame = "SDK demo: opening more games";
    static constexpr const char* UserTerm = "SDK demo: the user terms are not part of the demo";
    static constexpr const char* LocalPush = "SDK demo: local notifications are not part of the demo";
    // First of three pieces of one line. With the flag, source and campaign put between them it
    // reads "SDK demo: organic: 0, source: a, campaign: b"; the other two pieces bring their own
    // comma and space.
    static constexpr const char* UserSourceValues = "SDK demo: organic: ";
    static constexpr const char* UserSourceSource = ", source: ";
    static constexpr const char* UserSourceCampaign = ", campaign: ";
    static constexpr const char* Organic = "SDK demo: an organic user";
    static constexpr const char* NotOrganic = "SDK demo: a user from a campaign";
    static constexpr const char* RewardResult = "SDK demo: rewarded ad paid: ";
    static constexpr const char* RvShowFailed = "SDK demo: the rewarded ad did not show";
    static constexpr const char* ClickReward = "SDK demo: the rewarded ad was clicked";
    static constexpr const char* InitDone = "SDK demo: the SDK is ready";
    static constexpr const char* IV = "SDK demo: interstitial done";
    static constexpr const char* IV2 = "SDK demo: second interstitial done";
    static constexpr const char* Pause = "SDK demo: pause";
    static constexpr const char* Resume = "SDK demo: resume";

    // Has no "SDK demo: " in front, as it is meant for the share call and not for the log.
    static constexpr const char* ShareText = "Line Guard: draw one line, keep him safe!";
    static constexpr const char* LevelBackName = "Demo";
    // The four events of the analytics button.
    static constexpr const char* EventAlone = "demo_event";
    // The event names differ by the shape of their data (none, one pair, two pairs, a map),
    // matching the four LogEvent forms of IORVSDK, so the events can be told apart on arrival.
    static constexpr const char* EventOnePair = "demo_event_one";
    static constexpr const char* EventTwoPairs = "demo_event_two";
    static constexpr const char* EventMap = "demo_event_map";
    static constexpr const char* Key1 = "demo_key";
    static constexpr const char* Value1 = "demo_value";
    static constexpr const char* Key2 = "demo_key_2";
    static constexpr const char* Value2 = "demo_value_2";
    static constexpr const char* MapEntry = "demo_entry";
};

}  // namespace lg::sdkdemo
