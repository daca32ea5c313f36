#pragma once
// The module's intro movie, shown once to a new module user while the
// game's own interface is hidden: an animated template (MMOMovieScenes)
// rather than a video. The skip button shows after 3 s; without a tap the
// movie ends by itself after 21 s. Either way mDelOver runs once and the
// movie's object goes, with its pending timed calls.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class Button;
template <typename T>
class TypeBuilder;

class MMOMovie : public Component {
public:
    static constexpr float kSkipSeconds = 3.0f;
    static constexpr float kOverSeconds = 21.0f;

    /// The movie is over (skipped or played out).
    std::function<void()> mDelOver;

    void Init();
    void ShowSkip();
    /// Runs mDelOver (once), then the movie's object goes.
    void Over();
    bool IsOver() const { return mIsOver; }
    Button* SkipButton() const;

    static void DefineType(TypeBuilder<MMOMovie>& t);

protected:
    void OnCreate() override;

private:
    Handle<Button> mBtnSkip;
    bool mIsOver = false;
};

}  // namespace lg
