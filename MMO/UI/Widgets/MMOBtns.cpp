/*
 * Forwards taps on three buttons to replaceable callbacks and decides which of the buttons show.
 * Init reads the module's state at the moment of the call, so it must run again after that state
 * changes. Accessibility shows the first two buttons and rules out the invitation, so the two
 * groups take turns.
 */
#include "MMO/UI/Widgets/MMOBtns.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Module/MMOModule.h"

namespace lg {
namespace {
// The copy keeps the action alive while it runs, even if it assigns a new one to the same field.
void Run(const std::function<void()>& action) {
    if (action) {
        std::function<void()> copy = action;
        copy();
    }
}

void Show(const Handle<Button>& button, bool on) {
    if (Button* b = button.Get()) b->Owner().SetActive(on);
}

// Differs from the button's own switch: an active button under a hidden parent is not seen by the
// player.
bool ShownInHierarchy(const Handle<Button>& button) { return button && button->Owner().ActiveInHierarchy(); }
}  // namespace

Button* MMOBtns::RobuxButton() const { return mBtnRobux.Get(); }
Button* MMOBtns::SkinButton() const { return mBtnSkin.Get(); }
Button* MMOBtns::InvitationButton() const { return mBtnInvitationCode.Get(); }

void MMOBtns::OnCreate() {
    // Listeners are added once, and each reads its callback field at the tap, so the callbacks can
    // be replaced later without binding again.
    if (Button* b = mBtnRobux.Get()) b->AddListener([this] { OnClickRobux(); });
    if (Button* b = mBtnSkin.Get()) b->AddListener([this] { OnClickSkin(); });
    if (Button* b = mBtnInvitationCode.Get()) b->AddListener([this] { OnClickInvitationCode(); });
}

bool MMOBtns::IsInvitable() const {
    MMOModule* module = MMOModule::Instance();
    // These checks come before the remote value is read; without a module the answer is no.
    if (!MMOConstConfig::Instance().IsEnabled || !module || module->IsAccessible()) return false;
    return MMOInnerSDKManager::Instance().GetConfigInt(MMOConstConfig::Instance().InvitableParam) == 1;
}

void MMOBtns::Init() {
    MMOModule* module = MMOModule::Instance();
    const bool accessible = module && module->IsAccessible();
    Show(mBtnRobux, accessible);
    Show(mBtnSkin, accessible);
    Show(mBtnInvitationCode, IsInvitable());
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    // Logged after the switches above are set, and just for buttons really visible, so a hidden
    // overlay does not count as a showing.
    if (ShownInHierarchy(mBtnRobux)) sdk.LogRobuxAction(MMOEventUse::kRobuxButtonShown);
    if (ShownInHierarchy(mBtnSkin)) sdk.LogRobuxAction(MMOEventUse::kSkinButtonShown);
}

void MMOBtns::OnClickRobux() { Run(DelClickMMO); }
void MMOBtns::OnClickSkin() { Run(DelClickSkin); }
void MMOBtns::OnClickInvitationCode() { Run(DelClickInvitation); }

void MMOBtns::DefineType(TypeBuilder<MMOBtns>& t) {
    t.Field("mBtnRobux", &MMOBtns::mBtnRobux);
    t.Field("mBtnSkin", &MMOBtns::mBtnSkin);
    t.Field("mBtnInvitationCode", &MMOBtns::mBtnInvitationCode);
}

LG_REGISTER_COMPONENT(MMOBtns) { MMOBtns::DefineType(t); }

}  // namespace lg
