#pragma once
// What the intro movie plays: the children of `mScenes` are its scenes,
// shown one after another for `mSceneSeconds` each, cross-fading over
// `mFadeSeconds` (each scene has a canvas group); the last one stays. The
// scenes' pictures move by MMOMotion. Game time, from the movie's
// first frame.

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

class SceneObject;
template <typename T>
class TypeBuilder;

class MMOMovieScenes : public Component {
public:
    int SceneCount() const;
    /// The scene showing now (the one fading in during a cross-fade).
    int CurrentScene() const { return mCurrent; }

    static void DefineType(TypeBuilder<MMOMovieScenes>& t);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    SceneObject* Scene(int pIndex) const;
    void Show(int pIndex, float pAlpha);

    Handle<SceneObject> mScenes;
    float mSceneSeconds = 5.25f;
    float mFadeSeconds = 0.4f;
    float mElapsed = 0;
    int mCurrent = -1;
};

}  // namespace lg
