/*
 * Owns the loaded hint table and the line renderer that shows one hint at a time. ShowLvTip copies
 * a record's points into the renderer and starts an endless alpha pulse; CloseLvTip stops the
 * pulse and empties the line. A finished drawing closes the hint and, in debug mode, becomes the
 * pending record. The save button puts that record into the table and writes the whole table to
 * disk, while the other button jumps to a typed level.
 */
#include "Game/Hint/LevelTipManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/InputField.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/LogTool.h"
#include "Game/Flow/SceneState.h"
#include "Game/Hint/HintLinks.h"

namespace lg {
namespace {
constexpr const char* kTipForm = "UITip";
}  // namespace

void LevelTipManager::OnCreate() {
    // Without a renderer the manager keeps working: lookups and recording go on, and the drawing
    // methods return early.
    tipLine = GetComponent<LineRenderer>();
    if (!tipLine)
        Log::Error("LevelTipManager on '{}': no LineRenderer to draw hints with", Owner().Path());
    LvTipConfig = LevelTipConfig::Load(LvTipConfigPath);
    // A canvas set in the template takes precedence over the child of the default name.
    if (!debugCanvas) debugCanvas = Owner().FindChild(kDebugCanvasChild);
    if (SceneObject* panel = debugCanvas.Get()) {
        SceneObject* input = panel->FindChild(kLevelInputChild);
        levelInput = input ? input->GetComponent<InputField>() : nullptr;
        // Outside debug mode the recorder panel is switched off, which keeps its buttons away from
        // players.
        panel->SetActive(LvTipConfig.isDebug);
    }
    if (LvTipConfig.isDebug && !levelInput)
        Log::Error("LevelTipManager: debug mode without a level input '{}' under '{}'",
                   kLevelInputChild, kDebugCanvasChild);
    // Clears any points the renderer was set up with, so that no line shows before the first hint
    // is asked for.
    CloseLvTip();
    EventUtil::AddListener(GameEventID::EndDraw, this, &LevelTipManager::OnEndDraw);
    mListening = true;
}

void LevelTipManager::OnDestroy() {
    if (mListening) EventUtil::RemoveListener(GameEventID::EndDraw, this, &LevelTipManager::OnEndDraw);
    mListening = false;
}

void LevelTipManager::ShowLvTip(const std::string& lvName) {
    LvTipCfg cfg;
    if (!LvTipConfig.GetLvCfg(lvName, cfg)) {
        Toast(LanguageTool::GetLanguageValue(kNoHintText));
        Log::Error("No hint for level '{}'", lvName);
        return;
    }
    LineRenderer* line = tipLine.Get();
    if (!line) return;
    // An earlier pulse must end first, or two tweens would write the alpha of the same line.
    mPulse.Kill();
    line->SetColorGradient(lineColor);
    line->SetWidth(lineWidth, lineWidth);
    line->SetUseWorldSpace(true);
    std::vector<Vec2> points;
    points.reserve(cfg.linePoints.size());
    // The hint is drawn flat: z is dropped here, though GetLvTipPath still returns it.
    for (const Vec3& p : cfg.linePoints) points.push_back(p.XY());
    line->SetPositions(std::move(points));
    Color tint = line->GetColor();
    // A killed pulse can leave the alpha anywhere between minAlpha and 1, so the new hint starts
    // opaque again.
    tint.a = 1.0f;
    line->SetColor(tint);
    const float low = minAlpha;
    // The tween holds a handle and looks the renderer up at each step, so a destroyed renderer is
    // skipped.
    Handle<LineRenderer> target = line;
    // Yoyo runs each second pass backwards: with the default fadeTime of 0.6 the line fades to 0.3
    // in 0.6 s and is opaque again after 1.2 s.
    mPulse = Tweens::Value(1.0f, low, fadeTime,
                           [target](float alpha) {
                               if (LineRenderer* l = target.Get()) {
                                   Color c = l->GetColor();
                                   c.a = alpha;
                                   l->SetColor(c);
                               }
                           })
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(-1, LoopType::Yoyo)
                 .SetOwner(this);
}

void LevelTipManager::CloseLvTip() {
    mPulse.Kill();
    // Zero points is what "hidden" means here; IsHintShown tests the same count.
    if (LineRenderer* line = tipLine.Get()) line->SetPositionCount(0);
}

bool LevelTipManager::IsHintShown() const {
    const LineRenderer* line = tipLine.Get();
    return line && line->PositionCount() > 0;
}

std::vector<Vec3> LevelTipManager::GetLvTipPath(const std::string& lvName) {
    LvTipCfg cfg;
    if (LvTipConfig.GetLvCfg(lvName, cfg)) return cfg.linePoints;
    Log::Error("No hint path for level '{}'", lvName);
    return {};
}

void LevelTipManager::SetLineWidth(float width) {
    if (LineRenderer* line = tipLine.Get()) line->SetWidth(width, width);
}

void LevelTipManager::SetLineColor(const Gradient& gradient) {
    if (LineRenderer* line = tipLine.Get()) line->SetColorGradient(gradient);
}

void LevelTipManager::OnEndDraw(const EventArg& payload) {
    // Runs in both modes: the player's own line replaces the hint.
    CloseLvTip();
    if (!LvTipConfig.isDebug) return;
    LvTipCfg record;
    record.LvName = HintLinks::PlacedLevelName();
    for (Vec2 p : HintLinks::FinishedLinePoints(payload)) record.linePoints.emplace_back(p);
    // Returning here keeps the previous pending record, so a drawing that cannot be used does not
    // discard a good one.
    if (record.LvName.empty() || record.linePoints.empty()) {
        LogTool::LogWarning("Hint recorder: no placed level or no finished line to record");
        return;
    }
    LogTool::Log("Hint recorder: {} points recorded for '{}'", record.linePoints.size(), record.LvName);
    // Held in memory only, and replaced by the next usable drawing, until OnSaveClick stores it.
    pendingRecord = std::move(record);
}

void LevelTipManager::OnOkClick() {
    if (!InGameScene()) {
        Toast(LanguageTool::GetLanguageValue(kNotInGameText));
        return;
    }
    // A missing input field is treated like an empty one.
    const std::string text = levelInput ? levelInput->GetText() : std::string();
    std::optional<int> level = SheetGenCommonFunc::TryParseInt(text);
    if (!level) {
        Toast(LanguageTool::GetLanguageValue(kEnterNumberText));
        return;
    }
    // The result can be ignored, since JumpToLevel logs its own failure.
    HintLinks::JumpToLevel(*level);
}

void LevelTipManager::OnSaveClick() {
    if (!InGameScene()) {
        Toast(LanguageTool::GetLanguageValue(kNotInGameText));
        return;
    }
    if (!pendingRecord) {
        // Nothing has been drawn in debug mode since the start: nothing to store.
        Toast(LanguageTool::GetLanguageValue(kNothingDrawnText));
        return;
    }
    // The table is updated before the file, so ShowLvTip finds the new hint whatever happens to
    // the write. pendingRecord is kept, so a second click stores the same line again.
    LvTipConfig.SetlvTipCfgs(pendingRecord->LvName, *pendingRecord);
    const std::filesystem::path file = RecordFile();
    std::string error;
    // The empty path is tested first; WriteTo is then not called and `error` stays empty, hence
    // the "no file" text in the log.
    if (file.empty() || !LvTipConfig.WriteTo(file, error)) {
        // Kept in memory: the hint still shows in this run, and the next save writes it.
        Log::Error("Hint recorder: hint of '{}' not written to '{}': {}", pendingRecord->LvName, file.string(),
                   file.empty() ? "no file" : error);
    } else {
        LogTool::Log("Hint recorder: hint of '{}' written to '{}'", pendingRecord->LvName, file.string());
    }
    Toast(pendingRecord->LvName + LanguageTool::GetLanguageValue(kSavedSuffixText));
}

std::filesystem::path LevelTipManager::RecordFile() const {
    // The order matters: an explicit file, then the existing asset, then a new file. With the
    // default path the last is Hints/BasicHints.json under the first root.
    if (!recordFile.empty()) return recordFile;
    if (auto found = Resources::Find(LvTipConfigPath, {".json"})) return *found;
    // No file yet: a new one in the first resource root.
    if (Resources::Roots().empty()) return {};
    return Resources::Roots().front() / (LvTipConfigPath + ".json");
}

void LevelTipManager::Toast(const std::string& text) {
    if (UIManager* ui = UIManager::Existing()) ui->ShowUIForms(kTipForm, std::string(text));
    else LogTool::LogWarning("Hint: no screen manager for the toast '{}'", text);
}

bool LevelTipManager::InGameScene() {
    World* world = World::Current();
    // The scene is recognised by name, and having no world counts as not being in the game.
    return world && world->ActiveScene().Name() == SceneName(SceneState::Game);
}

LG_REGISTER_COMPONENT(LevelTipManager) {
    // The template field "LvTipConfig" sets the resource path, not the member of that name, which
    // holds the loaded table.
    t.Field("LvTipConfig", &LevelTipManager::LvTipConfigPath);
    t.Field("lineColor", &LevelTipManager::lineColor);
    t.Field("lineWidth", &LevelTipManager::lineWidth);
    t.Field("fadeTime", &LevelTipManager::fadeTime);
    t.Field("minAlpha", &LevelTipManager::minAlpha);
    t.Field("debugCanvas", &LevelTipManager::debugCanvas);
    t.Call("OnOkClick", &LevelTipManager::OnOkClick);
    t.Call("OnSaveClick", &LevelTipManager::OnSaveClick);
    t.Call("CloseLvTip", &LevelTipManager::CloseLvTip);
}

}  // namespace lg
