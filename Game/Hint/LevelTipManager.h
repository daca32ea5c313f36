#pragma once
// Level hints: draws a level's recorded solution line as a pulsing line over
// the level, and hides it when the player draws. In debug mode (the asset's
// isDebug) it is also the designers' recorder: its panel jumps to a level,
// and the line just drawn can be stored as that level's hint and written
// back to the hint asset's file.
//
// It sits on an object kept across scenes, with a LineRenderer; the panel is
// a child named "DebugCanvas" holding an input field "LevelInput".

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Render/Gradient.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Core/MonoSingleton.h"
#include "Game/Hint/LevelTipConfig.h"

namespace lg {

class InputField;
class LineRenderer;
class SceneObject;

class LevelTipManager : public MonoSingleton<LevelTipManager> {
public:
    static constexpr const char* kDefaultAsset = "Hints/BasicHints";
    static constexpr const char* kDebugCanvasChild = "DebugCanvas";
    static constexpr const char* kLevelInputChild = "LevelInput";
    // Text ids of the toasts.
    static constexpr const char* kNoHintText = "Tip_NoHint";
    static constexpr const char* kNotInGameText = "Tip_HintNotInGame";
    static constexpr const char* kEnterNumberText = "Tip_HintEnterNumber";
    static constexpr const char* kSavedSuffixText = "Tip_HintSaved";
    static constexpr const char* kNothingDrawnText = "Tip_HintNothingDrawn";

    /// Draws the level's hint line, or tells the player there is none.
    void ShowLvTip(const std::string& lvName);
    /// Hides the hint line.
    void CloseLvTip();
    /// The hint's points, or none (with an error line).
    std::vector<Vec3> GetLvTipPath(const std::string& lvName);
    void SetLineWidth(float width);
    void SetLineColor(const Gradient& gradient);
    /// Recorder panel: jump to the level typed in the field.
    void OnOkClick();
    /// Recorder panel: store the line recorded last as its level's hint.
    void OnSaveClick();

    /// Where the recorder writes the asset: the file it was read from, unless set.
    std::filesystem::path RecordFile() const;
    bool IsHintShown() const;

    // Editor-set fields.
    std::string LvTipConfigPath = kDefaultAsset;
    /// Set by code only (tests, tools); empty: the asset's own file.
    std::string recordFile;
    Gradient lineColor;
    float lineWidth = 0.12f;
    float fadeTime = 0.6f;
    float minAlpha = 0.3f;
    Handle<SceneObject> debugCanvas;

    LevelTipConfig LvTipConfig;
    Handle<InputField> levelInput;
    std::optional<LvTipCfg> pendingRecord;
    Handle<LineRenderer> tipLine;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEndDraw(const EventArg& payload);
    static void Toast(const std::string& text);
    static bool InGameScene();

    TweenHandle mPulse;
    bool mListening = false;
};

}  // namespace lg
