/*
 * Two pop-ups take a typed name through TakeTypedName, store it in MMOUserData and then report it,
 * in that order, because the request reads the name back from the store. Each has an mIsDone flag,
 * cleared on opening and set once a choice is accepted, so a tap that follows does nothing. The
 * first-registration pop-up can also be put off, which stores no name. The profile pop-up adds the
 * gender, refreshes the main screen, and sends the name when it differs from the one it opened
 * with. Callbacks run last, after the pop-up has begun to close.
 */
#include "MMO/UI/Screens/MMOUIRegister.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Agent/MMOInnerSDKManager.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Core/MMOUtils.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/Screens/MMOUIMain.h"

namespace lg {
namespace {

// Sends the name held in MMOUserData, so SetUsername has to come first or the former name goes
// out. Both trailing arguments are null: nothing in this file reacts to the outcome.
void SendRobloxID() {
    if (MMOAPIRequestManager* client = MMOAPIRequestManager::Instance())
        client->SendRequest<MMORequestSetRobloxID>(MMORequestSetRobloxID(MMOUserData::Instance().Username()), nullptr,
                                                   nullptr);
}

// An unset callback is skipped, since calling an empty std::function throws.
void Run(const std::function<void()>& pAction) {
    if (pAction) {
        std::function<void()> action = pAction;  // the action may replace the field
        action();
    }
}

// A null object gives an empty list, which leaves SetSex with nothing to colour for that choice.
std::vector<Handle<Image>> ImagesUnder(SceneObject* pObject) {
    std::vector<Image*> found;
    if (pObject) pObject->GetComponentsInChildren<Image>(found, true);
    return std::vector<Handle<Image>>(found.begin(), found.end());
}

}  // namespace

std::string TakeTypedName(InputField* pField) {
    std::string name = MMOInputText::CleanName(pField ? pField->GetText() : std::string());
    // The cleaned text goes back into the field, so the player sees the name that will be stored,
    // even when cleaning left nothing. A missing field counts as an empty name.
    if (pField) pField->SetText(name);
    if (name.empty())
        if (MMOModule* module = MMOModule::Instance()) module->ShowTip(MMOLanguage::Get("MMO_Name_EmptyTip"));
    return name;
}

// ---- First registration

void MMOUIFirstFill::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnSubmit.Get(), [this] { OnClickSubmit(); });
    BindBtn(mBtnLater.Get(), [this] { OnClickLater(); });
    if (InputField* field = mIptUsername.Get()) field->SetCharacterLimit(MMOInputText::kNameMaxLength);
}

void MMOUIFirstFill::OnOpen() {
    MMOUIPop::OnOpen();
    // The same pop-up object can open again, so the flag of the last opening must not block this
    // one.
    mIsDone = false;
    if (InputField* field = mIptUsername.Get()) field->SetText(std::string(MMOInputText::kNameReplacement));
}

void MMOUIFirstFill::OnClickSubmit() {
    // A tap is refused after a choice was taken, while the pop-up is not open and while it is
    // closing.
    if (mIsDone || !IsOpened() || IsPoppingOut()) return;
    const std::string name = TakeTypedName(mIptUsername.Get());
    if (name.empty()) return;
    // Set after the empty check: a refused name leaves the buttons working, so the player can type
    // another.
    mIsDone = true;
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername(name);
    SendRobloxID();
    data.FinishFirstSubmit();
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    sdk.LogEvent(MMOEventID::Roblox_Submit);
    sdk.LogUserType(MMOEventUse::kUserSubmitted);
    PopOut();
    // DelSubmit runs before DelRegistered; both find the name already stored and the pop-up on its
    // way out.
    Run(DelSubmit);
    Run(DelRegistered);
}

// Shares mIsDone with the submit, so an opening ends in one of the two and not both. Neither
// callback runs here, as no name was registered.
void MMOUIFirstFill::OnClickLater() {
    if (mIsDone || !IsOpened() || IsPoppingOut()) return;
    mIsDone = true;
    MMOUserData::Instance().FinishGuide();
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    sdk.LogEvent(MMOEventID::Roblox_Later);
    sdk.LogUserType(MMOEventUse::kUserNotSubmitted);
    PopOut();
}

void MMOUIFirstFill::DefineType(TypeBuilder<MMOUIFirstFill>& t) {
    t.Base<MMOUIPop>();
    t.Field("mIptUsername", &MMOUIFirstFill::mIptUsername);
    t.Field("mBtnSubmit", &MMOUIFirstFill::mBtnSubmit);
    t.Field("mBtnLater", &MMOUIFirstFill::mBtnLater);
    t.Call("OnClickSubmit", &MMOUIFirstFill::OnClickSubmit);
    t.Call("OnClickLater", &MMOUIFirstFill::OnClickLater);
}

// ---- Profile

void MMOUIFill::OnInit() {
    MMOUIPop::OnInit();
    BindBtn(mBtnMale.Get(), [this] { OnClickMale(); });
    BindBtn(mBtnFemale.Get(), [this] { OnClickFemale(); });
    BindBtn(mBtnSubmit.Get(), [this] { OnClickSubmit(); });
    if (InputField* field = mIptUsername.Get()) field->SetCharacterLimit(MMOInputText::kNameMaxLength);
    // The images are gathered once, here, and SetSex works on these lists; an image added under
    // either object later would keep its colour.
    mMaleImages = ImagesUnder(mGobMale.Get());
    mFemaleImages = ImagesUnder(mGobFemale.Get());
}

void MMOUIFill::OnOpen() {
    MMOUIPop::OnOpen();
    mIsDone = false;
    const MMOUserData& data = MMOUserData::Instance();
    // Kept for the submit, which compares against the name as it was at this opening.
    mLastUsername = data.Username();
    if (InputField* field = mIptUsername.Get()) field->SetText(mLastUsername);
    SetSex(data.Sex());
}

// Changes the selection and the drawing but not the stored gender, which is written at the submit;
// closing without one drops the choice. With 0 the male images turn grey, with 1 the female ones,
// and with another value neither.
void MMOUIFill::SetSex(int pSex) {
    mSelectedSex = pSex;
    for (Handle<Image>& image : mMaleImages)
        if (Image* i = image.Get()) MMOUtils::SetImageGray(*i, mSelectedSex == 0);
    for (Handle<Image>& image : mFemaleImages)
        if (Image* i = image.Get()) MMOUtils::SetImageGray(*i, mSelectedSex == 1);
}

// An empty string hides the field's whole object, yet its text is still cleared, so no former name
// stays behind in it.
void MMOUIFill::SetInput(const std::string& pStr) {
    InputField* field = mIptUsername.Get();
    if (!field) return;
    field->Owner().SetActive(!pStr.empty());
    field->SetText(pStr);
}

void MMOUIFill::OnClickSubmit() {
    if (mIsDone || !IsOpened() || IsPoppingOut()) return;
    const std::string name = TakeTypedName(mIptUsername.Get());
    if (name.empty()) return;
    mIsDone = true;
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername(name);
    data.SetSex(mSelectedSex);
    // Must follow the two setters, because UpdateUserInfo reads the name and gender from
    // MMOUserData. Without a main screen the step is skipped.
    if (MMOModule* module = MMOModule::Instance())
        if (MMOUIManager* ui = module->UIMgr())
            if (MMOUIMain* main = ui->GetUI<MMOUIMain>()) main->UpdateUserInfo();
    MMOInnerSDKManager& sdk = MMOInnerSDKManager::Instance();
    // Every value but 1 is logged as female, so SetSex should be given just 0 or 1.
    sdk.LogUserGender(mSelectedSex == 1 ? MMOEventValue::Male : MMOEventValue::Female);
    sdk.LogRobuxAction(MMOEventUse::kNameSubmitted);
    sdk.LogUserType(MMOEventUse::kUserSubmitted);
    // The cleaned name is compared: opened with abc and submitted as abc with another gender, the
    // gender is stored and no request goes out.
    if (name != mLastUsername) SendRobloxID();
    PopOut();
    Run(DelRegistered);
}

void MMOUIFill::DefineType(TypeBuilder<MMOUIFill>& t) {
    t.Base<MMOUIPop>();
    t.Field("mGobMale", &MMOUIFill::mGobMale);
    t.Field("mGobFemale", &MMOUIFill::mGobFemale);
    t.Field("mIptUsername", &MMOUIFill::mIptUsername);
    t.Field("mBtnMale", &MMOUIFill::mBtnMale);
    t.Field("mBtnFemale", &MMOUIFill::mBtnFemale);
    t.Field("mBtnSubmit", &MMOUIFill::mBtnSubmit);
    t.Call("OnClickSubmit", &MMOUIFill::OnClickSubmit);
    t.Call("OnClickMale", &MMOUIFill::OnClickMale);
    t.Call("OnClickFemale", &MMOUIFill::OnClickFemale);
}

LG_REGISTER_COMPONENT(MMOUIFirstFill) { MMOUIFirstFill::DefineType(t); }
LG_REGISTER_COMPONENT(MMOUIFill) { MMOUIFill::DefineType(t); }

}  // namespace lg
