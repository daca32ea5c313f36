#pragma once
// The reward module's fixed texts that more than one place uses: resource
// folders, object names, key formats of saved data and icon paths. Each is
// defined here once. The record-id prefix, the key formats and the finish
// entry separator are part of saved data (on devices and in cloud copies):
// never change them.

namespace lg {

struct MMOTexts {
    // ---- Resources
    /// Folder of the module's settings files; a settings type's file is this + its type name.
    static constexpr const char* kSettingsFolder = "MMO/Settings/";
    /// Folder of the module's tables; a table's file is this + its type name.
    static constexpr const char* kTableFolder = "MMO/Tables/";
    /// Prefix of the object that carries a module singleton component.
    static constexpr const char* kSingletonObjectPrefix = "MMO_";

    // ---- Saved data
    /// A task record's id: this + the record count at its creation ("Task7").
    static constexpr const char* kRecordIDPrefix = "Task";
    /// Two parts joined: a task record's key (record id, task id); also how the
    /// web client joins the device id and the package id into its user id.
    static constexpr const char* kTwoPartKeyFormat = "{0}_{1}";
    /// A daily task record's key: record id, task id, local year, local day of the year.
    static constexpr const char* kDailyKeyFormat = "{0}_{1}_{2}_{3}";
    /// Between the fields of a finish entry ("101_GetDiamond_45_2025").
    static constexpr const char* kFinishSeparator = "_";

    // ---- Shown
    /// What stands for the hidden part of a masked id.
    static constexpr const char* kMaskText = "***";
    /// Put in front of every amount the module shows as a gain ("+55").
    static constexpr const char* kAmountPrefix = "+";
    /// Done and required of a progress ("12/30"): skin pieces, invitations.
    static constexpr const char* kCountFormat = "{0}/{1}";
    /// The loading bar's percentage; {0} is the fill in percent, to a tenth.
    static constexpr const char* kPercentFormat = "{0}%";
    /// The support mail link: {0} the support address, {1} the product name,
    /// each percent-encoded before it goes in.
    static constexpr const char* kContactLinkFormat = "mailto:{0}?subject={1}";
    /// Short forms of large balances: {0} is the number of thousands,
    /// millions or billions, to a tenth when it has one, else whole.
    static constexpr const char* kThousandsDecimalFormat = "{0}K";
    static constexpr const char* kThousandsWholeFormat = "{0}K";
    static constexpr const char* kMillionsDecimalFormat = "{0}M";
    static constexpr const char* kMillionsWholeFormat = "{0}M";
    static constexpr const char* kBillionsDecimalFormat = "{0}B";
    static constexpr const char* kBillionsWholeFormat = "{0}B";

    // ---- Icons (sprite paths without extension)
    static constexpr const char* kTaskIconFolder = "MMO/Sprites/TaskIcons/";
    static constexpr const char* kTaskIconDiamond = "Diamond";
    static constexpr const char* kTaskIconLevel = "Level";
    static constexpr const char* kTaskIconVideo = "Video";
    static constexpr const char* kTaskIconDaily = "Daily";
    static constexpr const char* kTaskIconRank = "Rank";
    /// A skin's icon: the game's character icons, filled with the skin id.
    static constexpr const char* kSkinIconFormat = "Sprites/Character/Skin_{0}/icon";
};

}  // namespace lg
