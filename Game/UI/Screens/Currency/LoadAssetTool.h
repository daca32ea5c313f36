#pragma once
// Loads, caches and places the templates of the currency display: the two
// flying-icon bursts (the plain currency and the reward module's), the
// lighter new-skin pop-up, and the character's skin models.

#include <functional>
#include <string>

#include "Engine/Core/Math.h"

namespace lg {

class SceneObject;
class Transform;
class UINewSkinGet;

class LoadAssetTool {
public:
    static constexpr float kEndScale = 1.2f;
    static constexpr float kSpreadRange = 200.0f;
    static constexpr const char* kMoneyShowPath = "UIForms/Parts/CurrencyShow_Coin";
    static constexpr const char* kRobuxShowPath = "UIForms/Parts/CurrencyShow_Robux";

    /// Plain currency icons burst from `start` and fly to `end` (world
    /// positions) under `parent`; `callback` runs when the last has landed.
    static void ShowMoneyGetAnim(Vec2 start, Vec2 end, SceneObject* parent, std::function<void()> callback,
                                 int count);
    /// The same with the reward module's currency icons.
    static void ShowRobuxGetAnim(Vec2 start, Vec2 end, SceneObject* parent, std::function<void()> callback,
                                 int count);
    /// The lighter new-skin pop-up under `parent`, shown for the skin, with
    /// `closeCallback` run once when it closes; null (logged) when its
    /// template does not load.
    static UINewSkinGet* ShowUINewSkinGet(int skinID, SceneObject* parent, std::function<void()> closeCallback);
    /// A copy of the skin's model, without a parent and with its copy-name
    /// marker removed; false (logged) with none when the skin has no model.
    static bool LoadModelSkin(int skinId, Transform*& model);

private:
    static void ShowAnim(const char* path, Vec2 start, Vec2 end, SceneObject* parent,
                         std::function<void()> callback, int count);
};

}  // namespace lg
