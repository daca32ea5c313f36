#include "MMO/UI/Screens/MMOUIGuide.h"

#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "MMO/Data/MMOUserData.h"

namespace lg {

void MMOUIGuide::OnInit() { BindBtn(mBtnDone.Get(), [this] { Finish(); }); }

void MMOUIGuide::OnOpen() { mIsDone = false; }

void MMOUIGuide::Finish() {
    if (mIsDone || !IsOpened()) return;
    mIsDone = true;
    MMOUserData::Instance().FinishGuide();
    if (DelGuideOver) DelGuideOver();
    Close();
}

void MMOUIGuide::DefineType(TypeBuilder<MMOUIGuide>& t) {
    t.Base<MMOUIBase>();
    t.Field("mBtnDone", &MMOUIGuide::mBtnDone);
    t.Call("Finish", &MMOUIGuide::Finish);
}

LG_REGISTER_COMPONENT(MMOUIGuide) { MMOUIGuide::DefineType(t); }

}  // namespace lg
