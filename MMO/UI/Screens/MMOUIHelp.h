#pragma once
// The help pop-up: how the rewards work, and a contact button that opens a
// mail to the support address (the module settings' EMail) with the
// product name as its subject.

#include <string>

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIPop.h"

namespace lg {

class Button;

class MMOUIHelp : public MMOUIPop {
public:
    void OnInit() override;
    void OnClickContact() { OpenContactMail(); }
    /// Opens the support mail (the help pop-up's and the redeem notice's contact buttons).
    static void OpenContactMail();
    /// The mail link: the address and the product name percent-encoded, so
    /// neither can add a header, a recipient or a body.
    static std::string ContactLink(const std::string& pEMail, const std::string& pProductName);

    static void DefineType(TypeBuilder<MMOUIHelp>& t);

private:
    Handle<Button> mBtnContact;
};

}  // namespace lg
