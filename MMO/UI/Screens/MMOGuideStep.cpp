/*
 * Drives the steps of the tutorial: each step ends by calling Complete, which passes control to
 * the overlay through DelExcute. A tap step gets there from its button, and only while it is
 * enabled and active in the hierarchy. An input step gets there when an edit of its field ends
 * with a name that is still not empty after cleaning. Enabling a step makes it ready, so the
 * overlay controls the steps by showing and hiding their objects.
 */
#include "MMO/UI/Screens/MMOGuideStep.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Core/MMOInputText.h"
#include "MMO/Data/MMOLanguage.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

// Calls a copy of DelExcute, because the callback may replace or clear the member, or destroy the
// step, while it runs.
void MMOGuideStep::Complete() {
    if (DelExcute) {
        std::function<void()> excute = DelExcute;
        excute();
    }
}

void MMOGuideStep::DefineType(TypeBuilder<MMOGuideStep>& t) { t.Field("DelayTime", &MMOGuideStep::DelayTime); }

// ---- Tap

void MMOGuideTap::OnCreate() { MMOUIBase::BindBtn(mBtnExcute.Get(), [this] { OnClickExcute(); }); }

// Also runs from OnEnable, so showing the step is enough to arm it. OnDisable clears the flag
// again but leaves the tip's active state alone.
void MMOGuideTap::EnableStep() {
    mIsEnabled = true;
    if (SceneObject* tip = mGobTip.Get()) tip->SetActive(true);
}

RectTransform* MMOGuideTap::FocusArea() const { return mRctFocusArea.Get(); }

// Exposed by name in DefineType as well as bound to the button, so the state is checked here and
// not left to the button.
void MMOGuideTap::OnClickExcute() {
    if (mIsEnabled && Owner().ActiveInHierarchy()) Complete();
}

void MMOGuideTap::DefineType(TypeBuilder<MMOGuideTap>& t) {
    t.Base<MMOGuideStep>();
    t.Field("mRctFocusArea", &MMOGuideTap::mRctFocusArea);
    t.Field("mBtnExcute", &MMOGuideTap::mBtnExcute);
    t.Field("mGobTip", &MMOGuideTap::mGobTip);
    t.Call("OnClickExcute", &MMOGuideTap::OnClickExcute);
}

// ---- Input

void MMOGuideInput::OnCreate() {
    if (InputField* field = mIptUsername.Get()) {
        field->SetCharacterLimit(MMOInputText::kNameMaxLength);
        // The listener is held by the field's event, which may outlive this step, so it captures a
        // handle that is tested on each call instead of a bare `this`.
        Handle<MMOGuideInput> self(this);
        field->EndEditEvent().AddListener([self](const std::string& pStr) {
            if (MMOGuideInput* step = self.Get()) step->OnInputEnd(pStr);
        });
    }
}

void MMOGuideInput::OnEnable() {
    if (InputField* field = mIptUsername.Get()) field->Owner().SetActive(true);
}

// An edit that ends while the step is hidden is ignored and leaves the kept name as it was. The
// name is read from the field, with `pStr` used only when there is no field.
void MMOGuideInput::OnInputEnd(const std::string& pStr) {
    if (!Owner().ActiveInHierarchy()) return;
    InputField* field = mIptUsername.Get();
    mInputStr = MMOInputText::CleanName(field ? field->GetText() : pStr);
    // Cleaning can empty a text that had characters, so the test is on the cleaned name. By now
    // mInputStr is already overwritten, so a rejected edit also drops the name kept before.
    if (mInputStr.empty()) {
        if (MMOModule* module = MMOModule::Instance()) module->ShowTip(MMOLanguage::Get("MMO_Name_EmptyTip"));
        return;
    }
    if (!pStr.empty()) Complete();
}

void MMOGuideInput::DefineType(TypeBuilder<MMOGuideInput>& t) {
    t.Base<MMOGuideStep>();
    t.Field("mIptUsername", &MMOGuideInput::mIptUsername);
}

LG_REGISTER_COMPONENT(MMOGuideStep) { MMOGuideStep::DefineType(t); }
LG_REGISTER_COMPONENT(MMOGuideTap) { MMOGuideTap::DefineType(t); }
LG_REGISTER_COMPONENT(MMOGuideInput) { MMOGuideInput::DefineType(t); }

}  // namespace lg
