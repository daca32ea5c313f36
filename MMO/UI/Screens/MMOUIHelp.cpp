#include "MMO/UI/Screens/MMOUIHelp.h"

#include "Engine/Platform/BuildInfo.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"

namespace lg {

void MMOUIHelp::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnContact.Get(), [this] { OnClickContact(); });
}

std::string MMOUIHelp::ContactLink(const std::string& pEMail, const std::string& pProductName) {
    // The same pair a typed name loses, so the subject names the game as its players write it.
    std::string name = pProductName;
    const std::string removed = MMOInputText::kNameRemovedText;
    const std::string put(MMOInputText::kNameReplacement);
    for (size_t at = 0; !removed.empty() && (at = name.find(removed, at)) != std::string::npos; at += put.size())
        name.replace(at, removed.size(), put);
    return MMOTextFormat::Format(MMOTexts::kContactLinkFormat, PercentEncode(pEMail, "@"), PercentEncode(name));
}

void MMOUIHelp::OpenContactMail() {
    OpenMailLink(ContactLink(MMOConstConfig::Instance().EMail, BuildInfo::ProductName()));
}

void MMOUIHelp::DefineType(TypeBuilder<MMOUIHelp>& t) {
    t.Base<MMOUIPop>();
    t.Field("mBtnContact", &MMOUIHelp::mBtnContact);
}

LG_REGISTER_COMPONENT(MMOUIHelp) { MMOUIHelp::DefineType(t); }

}  // namespace lg
