/*
 * Holds the texts that go out with analytics events, in three groups: event names, parameter keys
 * and parameter values. A fourth struct, MMOEventUse, gives them names by purpose, mostly as
 * aliases into the other three, so a text changed there also changes what the aliases yield.
 * MMOInnerSDKManager joins one event, one key and one value for each call and passes them to the
 * agent. Nothing here ties a key to its event; that pairing is made in the manager's methods.
 */
#pragma once
// The module's analytics vocabulary: event names, parameter keys and values,
// exactly as the analytics side expects them.

namespace lg {

// Event names, sent as the first of the three texts. The members are constexpr, so they are
// implicitly inline and the header can be included in many source files without duplicate
// definitions.
struct MMOEventID {
    // A prefix, not a whole event name: MMOEventUse::kMMOUserPrefix aliases it, and the completed
    // text is "Robux_True" or "Robux_False".
    static constexpr const char* Robux_ = "Robux_";
    static constexpr const char* Roblox_Submit = "Roblox_Submit";
    static constexpr const char* Roblox_Later = "Roblox_Later";
    static constexpr const char* Robux_Action = "Robux_Action";
    static constexpr const char* User_type = "User_type";
    static constexpr const char* User_Gender = "User_Gender";
    static constexpr const char* Invite_Action = "Invite_Action";
    // LogInviteNum sends this event with a key given by its caller, where most of the manager's
    // methods fix the key themselves.
    static constexpr const char* Invite_num = "Invite_num";
    static constexpr const char* Result_Page = "Result_Page";
    static constexpr const char* Install_rv = "Install_rv";
    static constexpr const char* Claim_skin = "Claim_skin";
    // This name and the next two are picked by bonus type in BonusEventName. LogGeneralBonusRV
    // also builds the value from the same text, so renaming one changes both the event and its
    // value.
    static constexpr const char* LevelClear_Bonus = "LevelClear_Bonus";
    static constexpr const char* Stage_Combo = "Stage_Combo";
    static constexpr const char* Special_Bonus = "Special_Bonus";
    static constexpr const char* Rv_Button_Show = "Rv_Button_Show";
};

// Parameter keys, sent as the second text, each saying what the value beside it is about.
struct MMOEventKey {
    static constexpr const char* RobuxAction = "RobuxAction";
    static constexpr const char* Redeem = "Redeem";
    static constexpr const char* Usertype = "Usertype";
    static constexpr const char* Gender = "Gender";
    static constexpr const char* Invite = "Invite";
    static constexpr const char* Accept_Num = "Accept_Num";
    static constexpr const char* Success_Num = "Success_Num";
    static constexpr const char* Result = "Result";
    // The same text as the event name MMOEventID::Install_rv; LogInstallRV sends both, one as
    // event and one as key.
    static constexpr const char* Install_rv = "Install_rv";
    static constexpr const char* skinClaim = "skinClaim";
    static constexpr const char* AD = "AD";
};

// Parameter values, sent as the third text. The manager takes them as plain strings and does not
// check that a value belongs to the event it is sent with.
struct MMOEventValue {
    static constexpr const char* Robux_Enter = "Robux_Enter";
    static constexpr const char* Daily_Bonus = "Daily_Bonus";
    static constexpr const char* Name_Submit = "Name_Submit";
    static constexpr const char* Robux_Show = "Robux_Show";
    static constexpr const char* Organic = "Organic";
    static constexpr const char* With_Submit = "With_Submit";
    static constexpr const char* No_Submit = "No_Submit";
    static constexpr const char* Male = "Male";
    static constexpr const char* Female = "Female";
    static constexpr const char* Code_Copy = "Code_Copy";
    static constexpr const char* Code_Share = "Code_Share";
    static constexpr const char* Code_Enter = "Code_Enter";
    static constexpr const char* Normal_Get = "Normal_Get";
    static constexpr const char* Get_More = "Get_More";
    static constexpr const char* Yes = "Yes";
    static constexpr const char* No = "No";
    static constexpr const char* Normal_Claim = "Normal_Claim";
    static constexpr const char* Double_Claim = "Double_Claim";
    static constexpr const char* Skin_Show = "Skin_Show";
    static constexpr const char* Skin_Click = "Skin_Click";
    // The module's ad positions: rewarded, then its one interstitial.
    static constexpr const char* RV_Roblox_GetSkin = "RV_Roblox_GetSkin";
    static constexpr const char* RV_Roblox_DoubleSkin = "RV_Roblox_DoubleSkin";
    static constexpr const char* RV_Roblox_GetTask = "RV_Roblox_GetTask";
    static constexpr const char* RV_Roblox_Get_Install = "RV_Roblox_Get_Install";
    static constexpr const char* RV_Roblox_Get_LevelClearBonus = "RV_Roblox_Get_LevelClearBonus";
    static constexpr const char* RV_Roblox_Get_SpecialBonus = "RV_Roblox_Get_SpecialBonus";
    static constexpr const char* RV_Roblox_Get_Combo = "RV_Roblox_Get_Combo";
    static constexpr const char* IV_Roblox_Bonus = "IV_Roblox_Bonus";
};

/// Which text of the vocabulary each call site sends, where the call site
/// picks one of a group.
struct MMOEventUse {
    // LogRobuxAction
    static constexpr const char* kTasksEntered = MMOEventValue::Robux_Enter;
    // Entering the skins is reported with the click text, while the tasks have an "Enter" text of
    // their own.
    static constexpr const char* kSkinsEntered = MMOEventValue::Skin_Click;
    static constexpr const char* kRobuxButtonShown = MMOEventValue::Robux_Show;
    static constexpr const char* kSkinButtonShown = MMOEventValue::Skin_Show;
    static constexpr const char* kDailyBonus = MMOEventValue::Daily_Bonus;
    static constexpr const char* kNameSubmitted = MMOEventValue::Name_Submit;
    // LogUserType at a level start
    static constexpr const char* kUserSubmitted = MMOEventValue::With_Submit;
    static constexpr const char* kUserNotSubmitted = MMOEventValue::No_Submit;
    static constexpr const char* kUserOrganic = MMOEventValue::Organic;
    // LogMMOUser: the prefix before "True" or "False"
    static constexpr const char* kMMOUserPrefix = MMOEventID::Robux_;
    // LogEvent(event) sends this key and value
    static constexpr const char* kPlainEventKey = MMOEventKey::Redeem;
    // With the key above, LogEvent("Roblox_Later") sends the event "Roblox_Later" with "Redeem"
    // set to "Yes".
    static constexpr const char* kPlainEventValue = MMOEventValue::Yes;
    // LogRVBtnShow's key; LogGeneralBonusRV's key and suffixes
    static constexpr const char* kAdButtonKey = MMOEventKey::AD;
    // Written out here instead of aliased, since MMOEventKey has no such text.
    static constexpr const char* kBonusKey = "Bonus";
    // Appended to the bonus event's name, so the leading underscore is part of the text:
    // "Stage_Combo" becomes "Stage_Combo_Show".
    static constexpr const char* kShowSuffix = "_Show";
    static constexpr const char* kClickSuffix = "_Click";
};

}  // namespace lg
