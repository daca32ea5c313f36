/*
 * Plays the children of one object as a slide show driven by elapsed time. OnStart hides them and
 * resets the clock; OnUpdate then works out the scene index from the time passed and sets the
 * alphas of that scene and the one before it.
 */
#include "MMO/UI/Widgets/MMOMovieScenes.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/CanvasGroup.h"

namespace lg {

int MMOMovieScenes::SceneCount() const { return mScenes ? int(mScenes->ChildCount()) : 0; }

SceneObject* MMOMovieScenes::Scene(int pIndex) const {
    if (!mScenes || pIndex < 0 || pIndex >= SceneCount()) return nullptr;
    return mScenes->Child(size_t(pIndex));
}

void MMOMovieScenes::Show(int pIndex, float pAlpha) {
    SceneObject* scene = Scene(pIndex);
    if (!scene) return;
    if (!scene->ActiveSelf()) scene->SetActive(true);
    if (auto* group = scene->GetComponent<CanvasGroup>()) group->SetAlpha(pAlpha);
}

void MMOMovieScenes::OnStart() {
    for (int i = 0; i < SceneCount(); ++i) Scene(i)->SetActive(false);
    mElapsed = 0;
    mCurrent = 0;
    Show(0, 0);
}

void MMOMovieScenes::OnUpdate() {
    const int count = SceneCount();
    if (count == 0 || mSceneSeconds <= 0) return;
    mElapsed += Time::Delta();
    // With 5.25 s a scene, 12 s gives 12 / 5.25 = 2.28, so index 2; the min holds the last scene
    // once time runs past the end.
    const int index = std::min(int(mElapsed / mSceneSeconds), count - 1);
    if (index != mCurrent) {
        // A long frame can jump over a scene; then the old one is not index - 1 and nothing below
        // would hide it.
        if (SceneObject* old = Scene(mCurrent)) old->SetActive(false);
        mCurrent = index;
    }
    // Each scene fades in over its first mFadeSeconds; the one before fades out meanwhile.
    const float into = mElapsed - float(index) * mSceneSeconds;
    const float in = mFadeSeconds > 0 ? std::clamp(into / mFadeSeconds, 0.0f, 1.0f) : 1.0f;
    Show(index, in);
    // 0.1 s into a 0.4 s fade the new scene has alpha 0.25 and the old one 0.75. At index 0
    // Scene(-1) is null, so there is nothing to hide.
    if (index > 0 && in < 1) Show(index - 1, 1 - in);
    else if (SceneObject* before = Scene(index - 1); before && before->ActiveSelf()) before->SetActive(false);
}

void MMOMovieScenes::DefineType(TypeBuilder<MMOMovieScenes>& t) {
    t.Field("mScenes", &MMOMovieScenes::mScenes);
    t.Field("mSceneSeconds", &MMOMovieScenes::mSceneSeconds);
    t.Field("mFadeSeconds", &MMOMovieScenes::mFadeSeconds);
}

LG_REGISTER_COMPONENT(MMOMovieScenes) { MMOMovieScenes::DefineType(t); }

}  // namespace lg
