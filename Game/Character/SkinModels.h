#pragma once
// Where the character's skin models come from: an object template per skin
// id, "Props/PlayerSkin_<id>" by default. The skin table can install its own
// lookup (the template of the skin's record) without the character knowing.
//
// A skin model template has one child (the model) with three children named
// "idle", "victory" and "die", each drawing the skin's pose sprite
// "Sprites/Character/Skin_<id>/<pose>".

#include <functional>
#include <string>

namespace lg {

class SceneObject;

class SkinModels {
public:
    static constexpr const char* kTemplatePrefix = "Props/PlayerSkin_";

    /// The template path of a skin id.
    using TemplateLookup = std::function<std::string(int skinId)>;
    static void SetTemplateLookup(TemplateLookup lookup);
    static std::string TemplatePath(int skinId);

    /// A new copy of the skin's model as a root of the active scene, or null
    /// with one error line when the skin has no model.
    static SceneObject* LoadModelSkin(int skinId);

private:
    static inline TemplateLookup sLookup;
};

}  // namespace lg
