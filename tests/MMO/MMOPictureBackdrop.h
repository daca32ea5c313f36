#pragma once
// The game's screen behind the module's in picture tests: a camera with the
// sky's colour and a full-screen canvas holding the day background.

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace lg::test {

inline void MakeGameBackdrop() {
    SceneObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::FromRgba(0xBDE4F4FF));
    SceneObject* game = SceneObject::Create("Game");
    game->AddComponent<RectTransform>();
    game->AddComponent<Canvas>();
    SceneObject* sky = SceneObject::Create("Sky", game);
    auto* rect = sky->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    sky->AddComponent<Image>()->SetSprite("Sprites/Backgrounds/Day");
}

}  // namespace lg::test
