// A test screen opened through the screen manager and drawn headless into a
// software device: a sprite button, one text in each of the four languages,
// a masked page view, and a counter label in the world under it. The
// picture is saved for a person to look at and checked at pixels whose
// colour follows from the screen.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/TextMesh.h"
#include "Engine/Render/Viewport.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonTool.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

const Color kBackground = Color::FromRgba(0x203040FF);
const Color kFirstPage = Color::FromRgba(0xF08020FF);

class TestScreenPictureTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        UseDevice({720, 1280});
        auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(kBackground);
        SceneObject* label = SceneObject::Create("Hits");
        label->GetTransform().SetPosition({0, -4.5f});
        label->AddComponent<TextMesh>()->SetSize(0.5f);
        auto* counter = label->AddComponent<CommonTool>();
        counter->strFomat = "Hits: {0}";
        for (int i = 0; i < 3; ++i) counter->AddNum();
        ASSERT_TRUE(UIManager::GetInstance()->Init());
        ASSERT_TRUE(UIManager::GetInstance()->ShowUIForms("TestScreen"));
        Step(2);  // layout and the pages' first placement
    }
    /// Pixels in rows [y0, y1) that differ clearly from the background.
    static int InkInRows(const PixelImage& image, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width; ++x) ink += Near(image.At(x, y), kBackground, 0.15f) ? 0 : 1;
        return ink;
    }
};

TEST_F(TestScreenPictureTest, DrawsTheButtonTheFourLanguagesAndTheMaskedPage) {
    PixelImage image = Capture();
    ASSERT_FALSE(image.Empty());
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("test_screen.png"), error)) << error;

    EXPECT_TRUE(Near(image.At(20, 20), kBackground)) << Describe(image.At(20, 20));
    Color button = image.At(360 - 120, 200);
    EXPECT_TRUE(button.g > button.r + 0.15f && button.g > button.b + 0.15f) << "green: " << Describe(button);

    // One row of text per language: Chinese, English, Japanese, Korean.
    for (auto [y, language] : {std::pair{380, "zh"}, std::pair{470, "en"}, std::pair{560, "ja"}, std::pair{650, "ko"}})
        EXPECT_GT(InkInRows(image, y - 30, y + 30), 1500) << language;

    // The view spans x 60..460, y 770..1030; its second page lies right of it.
    EXPECT_TRUE(Near(image.At(80, 790), kFirstPage)) << Describe(image.At(80, 790));
    EXPECT_TRUE(Near(image.At(440, 1010), kFirstPage)) << Describe(image.At(440, 1010));
    EXPECT_TRUE(Near(image.At(560, 900), kBackground)) << "clipped: " << Describe(image.At(560, 900));
    EXPECT_TRUE(Near(image.At(470, 900), kBackground)) << "clipped: " << Describe(image.At(470, 900));

    EXPECT_GT(InkInRows(image, 1190, 1245), 800) << "the world's counter label";
    EXPECT_EQ(InkInRows(image, 1060, 1150), 0) << "nothing between the view and the label";
}

}  // namespace
}  // namespace lg::test
