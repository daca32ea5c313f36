/*
 * Listens for win and fail events while the component lives and logs those whose text lies in its
 * tag. The fade is separate: neither handler starts it, and it is offered through the call
 * registered at the end.
 */
#include "Game/Character/MatchstickMen.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Util/LogTool.h"
#include "Game/Character/FigureTags.h"

namespace lg {

void MatchstickMen::OnCreate() {
    EventUtil::AddListener(GameEventID::GameWin, this, &MatchstickMen::OnWinTrigger);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &MatchstickMen::OnFailTrigger);
    mListening = true;
}

void MatchstickMen::OnDestroy() {
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::GameWin, this, &MatchstickMen::OnWinTrigger);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &MatchstickMen::OnFailTrigger);
    mListening = false;
}

void MatchstickMen::OnWinTrigger(const EventArg& payload) {
    const std::string text = EventArgAs<std::string>(payload);
    // An empty text is contained in every tag, so it counts as concerning the figure.
    if (TagConcerns(WinStringTag, text)) LogTool::Log("MatchstickMen '{}': the win concerns me ('{}')", Owner().Name(), text);
}

void MatchstickMen::OnFailTrigger(const EventArg& payload) {
    const std::string text = EventArgAs<std::string>(payload);
    if (TagConcerns(FailStringTag, text)) LogTool::Log("MatchstickMen '{}': fail zone '{}' concerns me", Owner().Name(), text);
}

void MatchstickMen::FailFadeAnim() {
    auto* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) {
        Log::Error("MatchstickMen on '{}': no sprite to fade", Owner().Path());
        return;
    }
    mFade.Kill();
    // The lambdas hold a handle, not the raw pointer, and skip their work once the sprite is gone.
    Handle<SpriteRenderer> target = sprite;
    // Shared by both lambdas: capture stores the sprite's alpha here and apply blends from it, so
    // from 1.0 the value at t = 0.5 is 1 - 0.75 * 0.5 = 0.625.
    auto start = std::make_shared<float>(1.0f);
    auto apply = [target, start](float t) {
        if (SpriteRenderer* s = target.Get()) {
            Color c = s->GetColor();
            c.a = *start + (kFadeAlpha - *start) * t;
            s->SetColor(c);
        }
    };
    auto capture = [target, start] {
        if (SpriteRenderer* s = target.Get()) *start = s->GetColor().a;
    };
    // Eight yoyo loops of 0.3 s last 2.4 s and, being even in number, end back at the starting
    // alpha, so the figure is not left faint when it is hidden.
    mFade = Tweens::Make(kFadeSeconds, sprite, capture, apply, Ease::Linear)
                .SetLoops(kFadeLoops, LoopType::Yoyo)
                .SetOwner(this)
                .OnComplete([this] { Owner().SetActive(false); });
}

LG_REGISTER_COMPONENT(MatchstickMen) {
    t.Field("WinStringTag", &MatchstickMen::WinStringTag);
    t.Field("FailStringTag", &MatchstickMen::FailStringTag);
    t.Call("FailFadeAnim", &MatchstickMen::FailFadeAnim);
}

}  // namespace lg
