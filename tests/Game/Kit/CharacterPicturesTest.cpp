// The character's three poses side by side, drawn headless: idle, victory and
// die of the skin the player wears. The picture is kept for a person to look
// at (tests/output/character_poses.png).

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/Viewport.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Character/HelpPlayer.h"
#include "Game/Data/UserInfo.h"
#include "Game/Kit/KitWorld.h"

namespace lg::test {
namespace {

class CharacterPicturesTest : public KitWorldTest {};

/// Pixels in the window column [x0, x1) that differ clearly from the sky.
int InkInColumns(const PixelImage& image, int x0, int x1, Color sky) {
    int ink = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x) ink += Near(image.At(x, y), sky, 0.12f) ? 0 : 1;
    return ink;
}

TEST_F(CharacterPicturesTest, TheThreePosesOfTheWornSkin) {
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
    UseDevice({720, 1280});
    mCamera->SetOrthographicSize(4.0f);  // 160 pixels a unit: a character 1.3 units tall is 208 pixels
    mCamera->GetTransform().SetPosition({0, 0.65f});
    UserInfo::SetCurSkinID(4);

    const char* tags[] = {"Calm", "Cheer", "Doom"};
    HelpPlayer* players[3] = {};
    for (int i = 0; i < 3; ++i) {
        SceneObject* object = Place("Props/Player");
        ASSERT_TRUE(object);
        object->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);  // no ground to stand on
        object->GetTransform().SetPosition({-1.4f + 1.4f * float(i), 0});
        players[i] = object->GetComponent<HelpPlayer>();
        players[i]->WinStringTag = i == 1 ? tags[i] : "-";
        players[i]->FailStringTag = i == 2 ? tags[i] : "-";
    }
    Step();
    EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string("Cheer")));
    EventUtil::SendMessage(GameEventID::FailTrigger, EventArg(std::string("Doom")));

    PixelImage image = Capture();
    ASSERT_FALSE(image.Empty());
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("character_poses.png"), error)) << error;

    const Color sky = Color::FromRgba(0xBDE4F4FF);
    const int ink[3] = {InkInColumns(image, 0, 240, sky), InkInColumns(image, 240, 480, sky),
                        InkInColumns(image, 480, 720, sky)};
    for (int i = 0; i < 3; ++i) EXPECT_GT(ink[i], 8000) << "pose " << i << " is drawn";
    // The three poses are different drawings of the same violet body.
    EXPECT_NE(ink[0], ink[1]);
    EXPECT_NE(ink[1], ink[2]);
    Color body = image.At(136, 690);  // the idle body, below the face
    EXPECT_TRUE(body.r > body.g + 0.15f && body.b > body.g + 0.15f) << "violet: " << Describe(body);
}

}  // namespace
}  // namespace lg::test
