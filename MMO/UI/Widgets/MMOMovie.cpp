/*
 * Times the intro movie's skip button and its end, which a tap or the timer brings about through
 * the same Over. Init starts both waits; Over cancels what is pending, runs the waiting action and
 * removes the object.
 */
#include "MMO/UI/Widgets/MMOMovie.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Button.h"

namespace lg {

Button* MMOMovie::SkipButton() const { return mBtnSkip.Get(); }

void MMOMovie::OnCreate() {
    if (Button* skip = mBtnSkip.Get()) skip->AddListener([this] { Over(); });
}

void MMOMovie::Init() {
    if (Button* skip = mBtnSkip.Get()) skip->Owner().SetActive(false);
    // A repeated Init starts both waits afresh instead of leaving the earlier ones running.
    CancelInvoke("ShowSkip");
    CancelInvoke("Over");
    Invoke("ShowSkip", kSkipSeconds);
    Invoke("Over", kOverSeconds);
}

void MMOMovie::ShowSkip() {
    if (Button* skip = mBtnSkip.Get()) skip->Owner().SetActive(true);
}

void MMOMovie::Over() {
    if (mIsOver) return;
    // Set before the action runs, so an Over called from inside it returns at once.
    mIsOver = true;
    CancelInvoke();
    if (mDelOver) {
        std::function<void()> action = std::move(mDelOver);
        mDelOver = nullptr;
        action();
    }
    Destroy(&Owner());
}

void MMOMovie::DefineType(TypeBuilder<MMOMovie>& t) {
    t.Field("mBtnSkip", &MMOMovie::mBtnSkip);
    t.Call("ShowSkip", &MMOMovie::ShowSkip);
    t.Call("Over", &MMOMovie::Over);
}

LG_REGISTER_COMPONENT(MMOMovie) { MMOMovie::DefineType(t); }

}  // namespace lg
