#pragma once
// What the module takes from its text fields, cleaned before it is stored or
// sent: Roblox user names (registration, profile, the tutorial's name step)
// and invitation codes. Both come from the player's keyboard, so they may
// hold anything: malformed UTF-8, control characters, line breaks, or a
// pasted page of text.
//
//   std::string name = MMOInputText::CleanName(mIptUsername->GetText());
//   if (name.empty()) MMOModule::Instance()->ShowTip(...);

#include <string>
#include <string_view>

#include "Engine/Platform/TallScreen.h"

namespace lg {

class MMOInputText {
public:
    /// Taken out of every name: a Roblox user name holds no blanks, so a
    /// name typed as "builder kid" is the account "builderkid".
    static constexpr const char* kNameRemovedText = " ";
    /// What stands in its place: the module's replacement text, the same as
    /// the tall-screen test's.
    static constexpr std::string_view kNameReplacement = TallScreen::kMarkerReplacement;
    /// The longest name kept, in characters (a Roblox user name has at most 20).
    static constexpr int kNameMaxLength = 20;
    /// The longest invitation code kept, in characters (the service's have 6).
    static constexpr int kCodeMaxLength = 16;

    /// The name as it is stored and sent: malformed bytes mended, control
    /// characters and line breaks dropped, the removed text replaced, then
    /// cut to kNameMaxLength characters. Empty means "no name".
    static std::string CleanName(std::string_view pRaw);
    /// The code as it is sent: malformed bytes mended, control characters
    /// dropped, blanks around it trimmed, cut to kCodeMaxLength characters.
    static std::string CleanCode(std::string_view pRaw);

    /// `pText` with every "{0}" replaced by `pArgument`. Nothing else in the
    /// text is read as a pattern: texts from remote settings and tables
    /// (the share text, task descriptions) are shown as they are written.
    static std::string FillFirstArgument(std::string_view pText, std::string_view pArgument);

    /// A code point that never belongs in a one-line entry: C0 and C1
    /// controls, DEL, and the line and paragraph separators.
    static bool IsControl(char32_t pCodePoint);
};

}  // namespace lg
