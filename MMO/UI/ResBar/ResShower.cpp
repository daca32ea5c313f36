/*
 * Shows a balance as a number and animates its changes with a floating label and flying icons.
 * FlyRes launches the icons and starts a coroutine that raises the number in steps; the two run on
 * matching delays but don't wait for each other. mFinalCount is the value the count must end on,
 * and a nonzero mCountRoutine marks one in progress. CancelFlight, which also runs on disable,
 * settles all of this at once.
 */
#include "MMO/UI/ResBar/ResShower.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"

namespace lg {
namespace {

// Spreads evenly around zero: a unit value of 0.25 gives minus half of kBurstSpread.
float RandomSpread() { return float(-ResShower::kBurstSpread + 2 * ResShower::kBurstSpread * MMORandom::Unit()); }

}  // namespace

Text* ResShower::CurrencyText() const { return mTxtCurrency.Get(); }
Text* ResShower::ChangeText() const { return mTxtCurrencyChange.Get(); }
RectTransform* ResShower::CurrencyIcon() const { return mRctCurrencyIcon.Get(); }

// Handles of destroyed icons stay in the list until the next FlyRes or CancelFlight, so its size
// alone would count too many.
int ResShower::FlyingCount() const {
    return int(std::count_if(mFlying.begin(), mFlying.end(), [](const Handle<SceneObject>& o) { return bool(o); }));
}

void ResShower::Init(Camera* pMainCam, Camera* pUICam) {
    mMainCam = pMainCam;
    mUICam = pUICam;
    // Remembers the label's resting place, to which later pops return it. Call this while the
    // label is at rest, or a position from the middle of a move becomes the origin.
    if (Text* change = mTxtCurrencyChange.Get())
        if (RectTransform* rect = change->GetRect()) mChangeOrigin = rect->AnchoredPosition();
}

void ResShower::RefreshRes(int pCount) {
    mCount = pCount;
    if (Text* text = mTxtCurrency.Get()) {
        text->SetText(mUseShort ? NumForShort(pCount) : std::to_string(pCount));
        // The background is measured after the new text is set, as its width depends on it. A
        // fixed-length bar keeps its size.
        if (!mFixLength)
            if (RectTransform* bg = mRctBg.Get()) bg->SetSize({text->PreferredWidth() + kBgPadding, bg->Size().y});
    }
    // Last, so a listener finds the count and the text already updated.
    if (DelResRefresh) DelResRefresh();
}

void ResShower::AddCoins(int pAddCount) {
    // Added in 64 bits and then clamped, so a count near the int limit stops there instead of
    // wrapping. While counting towards 100, 95 plus 10 gives 100.
    long long next = (long long)mCount + pAddCount;
    // A count never passes the balance it counts towards.
    if (IsCounting()) next = std::min<long long>(next, mFinalCount);
    RefreshRes(int(std::clamp<long long>(next, INT32_MIN, INT32_MAX)));
}

std::string ResShower::NumForShort(int pNum) {
    // Anything below 10000 is written in full, negative numbers included.
    if (pNum < 10000) return std::to_string(pNum);
    struct Scale {
        float unit;
        const char* decimal;
        const char* whole;
    };
    const Scale scale = pNum >= 1000000000 ? Scale{1e9f, MMOTexts::kBillionsDecimalFormat, MMOTexts::kBillionsWholeFormat}
                        : pNum >= 1000000  ? Scale{1e6f, MMOTexts::kMillionsDecimalFormat, MMOTexts::kMillionsWholeFormat}
                                           : Scale{1e3f, MMOTexts::kThousandsDecimalFormat, MMOTexts::kThousandsWholeFormat};
    // 12345 gives x = 12.345 and w = 12, shown with 12.3. For 12050 the rest is under a tenth, so
    // the whole format gets 12.
    const float x = float(pNum) / scale.unit;
    const int w = int(x);
    // To a tenth, cut rather than rounded: a short form never shows more than there is.
    if (x - float(w) >= 0.1f) return MMOTextFormat::Format(scale.decimal, std::floor(double(x) * 10) / 10);
    return MMOTextFormat::Format(scale.whole, w);
}

void ResShower::PopResChange(int pChangedNum) {
    Text* label = mTxtCurrencyChange.Get();
    if (!label) return;
    label->SetText(pChangedNum < 0 ? std::to_string(pChangedNum) : MMOTexts::kAmountPrefix + std::to_string(pChangedNum));
    Color c = pChangedNum > 0 ? mAddColor : mReduceColor;
    // Starts transparent, because the fade below runs from the current alpha up to 1.
    c.a = 0;
    label->SetColor(c);

    // Sequences from an earlier pop end here; otherwise two would pull one label in different
    // directions.
    mSeqChangeMove.Kill(false);
    mSeqChangeFade.Kill(false);
    if (RectTransform* rect = label->GetRect()) {
        rect->SetAnchoredPosition(mChangeOrigin);
        Tweens::Kill(rect);
        // The move and the fade are separate sequences of equal length, so the label has faded out
        // when its return move ends.
        mSeqChangeMove = Tweens::NewSequence();
        mSeqChangeMove
            .Append(Tweens::AnchorPos(*rect, {mChangeOrigin.x, kChangeDrop}, kChangeMoveSeconds).SetEase(Ease::OutBounce))
            .AppendInterval(kChangeHoldSeconds)
            .Append(Tweens::AnchorPos(*rect, {mChangeOrigin.x, 0}, kChangeMoveSeconds).SetEase(Ease::InBounce))
            .SetOwner(this);
    }
    Tweens::Kill(label);
    mSeqChangeFade = Tweens::NewSequence();
    mSeqChangeFade.Append(Tweens::Fade(*label, 1, kChangeMoveSeconds))
        .AppendInterval(kChangeHoldSeconds)
        .Append(Tweens::Fade(*label, 0, kChangeMoveSeconds))
        .SetOwner(this);
}

void ResShower::FlyRes(Vec2 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount) {
    // A new fly-in takes over the count: two counts at once would add up past the balance.
    if (mCountRoutine) StopRoutine(mCountRoutine);
    mCountRoutine = 0;
    // Set before the routine starts, since AddCoins caps at it and the last step lands on it.
    mFinalCount = pFinalCount;
    std::erase_if(mFlying, [](const Handle<SceneObject>& o) { return !o; });
    // Icon i waits i times kFlyStagger, the same interval the count uses between its steps.
    for (int i = 0; i < pFlyCount; ++i) FlyOneCoin(pWorldPos, float(i) * kFlyStagger);
    PopResChange(pCoinCount);
    if (pFlyCount > 0) mCountRoutine = StartRoutine(SeperatlyAddCoin(kFlyStagger, pFlyCount, pCoinCount));
}

void ResShower::FlyOneCoin(Vec2 pWorldPos, float pDelay) {
    RectTransform* icon = mRctCurrencyIcon.Get();
    if (!icon) return;
    // Worked out in the icon's local space because the new icon becomes its child; there, {0, 0}
    // is the place to fly to.
    const Vec2 p = GetLocalPosInRect(pWorldPos, icon, mMainCam.Get(), mUICam.Get());
    SceneObject* coin = mTplCurrency.Instantiate(nullptr);
    if (!coin) return;
    coin->SetActive(true);
    coin->SetParent(&icon->Owner(), false);
    coin->GetTransform().SetLocalScale({1, 1});
    RectTransform* rect = coin->GetComponent<RectTransform>();
    if (!rect) {
        Destroy(coin);
        return;
    }
    // Placed after the parenting, since an anchored position is relative to the parent.
    rect->SetAnchoredPosition(p);
    // Listed only once it is complete, so CancelFlight can destroy it in mid-air.
    mFlying.emplace_back(coin);

    // The jump is in the icon's local space, which the tweens' world moves need as world points.
    const Affine toCanvas = icon->LocalToCanvas();
    const Vec2 burst = toCanvas.Apply({p.x + RandomSpread(), p.y + RandomSpread()});
    const float power = float(MMORandom::Range(100, 400));
    Handle<SceneObject> handle(coin);
    TweenHandle seq = Tweens::NewSequence();
    // All icons burst at the same time; the delay sits between burst and flight, so they leave one
    // after another.
    seq.Append(Tweens::Jump(coin->GetTransform(), burst, power, 1, kBurstSeconds))
        .AppendInterval(pDelay)
        .Append(Tweens::AnchorPos(*rect, {0, 0}, kFlySeconds).SetEase(Ease::Linear))
        .SetOwner(this)
        .OnComplete([handle] {
            // Goes through a handle because CancelFlight may have destroyed the icon already.
            if (SceneObject* o = handle.Get()) Destroy(o);
        });
}

Routine ResShower::SeperatlyAddCoin(float pFlyDelta, int pFlyCount, int pCoinCount) {
    // Whole division, at least 1: 50 over 20 icons gives steps of 2. Nineteen steps add 38, and
    // the last one jumps to the final balance, which makes up the remainder.
    const int step = pCoinCount > pFlyCount && pFlyCount > 0 ? pCoinCount / pFlyCount : 1;
    co_await WaitSeconds{kCountDelaySeconds};
    for (int k = 0; k < pFlyCount; ++k) {
        if (k == pFlyCount - 1) {
            // Cleared before the refresh, whose listener may start a new fly-in. Clearing it
            // afterwards would wipe the new routine's id.
            mCountRoutine = 0;
            RefreshRes(mFinalCount);
        } else {
            AddCoins(step);
        }
        co_await WaitSeconds{pFlyDelta};
    }
}

Vec2 ResShower::GetLocalPosInRect(Vec2 pWorldPos, RectTransform* pRect, Camera* pMainCam, Camera*) {
    if (!pRect) return {};
    if (pMainCam) {
        Vec2 local;
        // A point that can't be mapped falls back to zero, so the icon starts at its target.
        return pRect->PixelToLocal(pMainCam->WorldToScreenPoint(pWorldPos), local) ? local : Vec2{};
    }
    // No camera: the position is a UI one, in canvas space; the module's canvas draws over the screen.
    const Affine toCanvas = pRect->LocalToCanvas();
    const Affine back = toCanvas.Inverse();
    const Vec2 local = back.Apply(pWorldPos);
    // A rect scaled to zero has no usable inverse, and the result may not be finite; zero is used
    // then.
    return std::isfinite(local.x) && std::isfinite(local.y) ? local : Vec2{};
}

void ResShower::PunchIcon(RectTransform* pRect) {
    if (!pRect) return;
    Transform& t = pRect->GetTransform();
    // Back to scale 1 with the old punch ended, so quick repeats don't build up.
    t.SetLocalScale({1, 1});
    Tweens::Kill(t);
    Tweens::PunchScale(t, {1.2f, 1.2f}, 0.3f, 10, 1);
}

void ResShower::ShowNotEnoughCoin() {
    Text* text = mTxtCurrency.Get();
    RectTransform* rect = text ? text->GetRect() : nullptr;
    if (!rect) return;
    constexpr Vec2 kHome{32, 0};
    // Set at the start as well as at the end, so a call during a running shake begins from the
    // same place.
    rect->SetAnchoredPosition(kHome);
    text->SetColor(mReduceColor);
    Tweens::Kill(rect->GetTransform());
    Handle<Text> handle(text);
    Tweens::PunchPosition(rect->GetTransform(), {0, 15}, 0.5f, 10, 1).SetOwner(this).OnComplete([handle, kHome] {
        if (Text* t = handle.Get()) {
            // Ends on white whatever colour the text had before the call.
            t->SetColor(Color::White());
            if (RectTransform* r = t->GetRect()) r->SetAnchoredPosition(kHome);
        }
    });
}

void ResShower::CancelFlight() {
    if (mCountRoutine) {
        StopRoutine(mCountRoutine);
        // The id is cleared before the refresh, so AddCoins and listeners no longer see a count in
        // progress. The number then jumps to its target instead of stopping partway.
        mCountRoutine = 0;
        RefreshRes(mFinalCount);
    }
    for (Handle<SceneObject>& coin : mFlying)
        if (SceneObject* o = coin.Get()) Destroy(o);
    mFlying.clear();
    mSeqChangeMove.Kill(false);
    mSeqChangeFade.Kill(false);
    if (Text* label = mTxtCurrencyChange.Get()) {
        // The killed sequences would leave the label half faded and off its place, so both are put
        // right by hand.
        label->SetAlpha(0);
        if (RectTransform* rect = label->GetRect()) rect->SetAnchoredPosition(mChangeOrigin);
    }
}

// A bar hidden during a fly-in already holds the full balance when it is shown again.
void ResShower::OnDisable() { CancelFlight(); }

void ResShower::DefineType(TypeBuilder<ResShower>& t) {
    t.Field("mTplCurrency", &ResShower::mTplCurrency);
    t.Field("mRctBg", &ResShower::mRctBg);
    t.Field("mRctCurrencyIcon", &ResShower::mRctCurrencyIcon);
    t.Field("mTxtCurrency", &ResShower::mTxtCurrency);
    t.Field("mTxtCurrencyChange", &ResShower::mTxtCurrencyChange);
    t.Field("mAddColor", &ResShower::mAddColor);
    t.Field("mReduceColor", &ResShower::mReduceColor);
    t.Field("mFixLength", &ResShower::mFixLength);
    t.Field("mUseShort", &ResShower::mUseShort);
}

LG_REGISTER_COMPONENT(ResShower) { ResShower::DefineType(t); }

}  // namespace lg
