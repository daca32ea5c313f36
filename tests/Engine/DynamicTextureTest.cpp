// Textures filled from code: their pixels, their sprite path, and the
// software device drawing them, updating its copy after Apply and dropping
// it when the texture is gone.

#include <gtest/gtest.h>

#include "Engine/RenderBackend/DynamicTexture.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "support/RenderFixture.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Makes a buffer of one colour with the length SetPixels accepts, by taking the size from the
// texture itself. A pixel is four bytes in the order r, g, b, a. The conversion cuts fractions
// off, which does no harm with channels of exactly 0 or 1: they become 0 and 255.
std::vector<uint8_t> Filled(const DynamicTexture& t, Color c) {
    std::vector<uint8_t> rgba(t.Pixels().size());
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = uint8_t(c.r * 255), rgba[i + 1] = uint8_t(c.g * 255), rgba[i + 2] = uint8_t(c.b * 255);
        rgba[i + 3] = uint8_t(c.a * 255);
    }
    return rgba;
}

TEST(DynamicTextureTest, PixelsPathAndLifetime) {
    LogCapture log;
    auto texture = DynamicTexture::Create(4, 2);
    EXPECT_EQ(texture->Pixels().size(), 4u * 2u * 4u);
    EXPECT_EQ(texture->At(3, 1), Color::Clear()) << "starts transparent black";
    EXPECT_TRUE(DynamicTexture::IsDynamicPath(texture->Path()));
    EXPECT_EQ(DynamicTexture::Find(texture->Path()).get(), texture.get());

    // A 4x2 texture takes 32 bytes. Both calls are refused, but the second adds no log entry, so a
    // caller that repeats the mistake does not flood the log.
    EXPECT_FALSE(texture->SetPixels(std::vector<uint8_t>(5, 255)));
    EXPECT_FALSE(texture->SetPixels(std::vector<uint8_t>(7, 255)));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a wrong size is refused, reported once";
    EXPECT_EQ(texture->At(0, 0), Color::Clear());

    EXPECT_TRUE(texture->SetPixels(Filled(*texture, {1, 0, 0, 1})));
    EXPECT_EQ(texture->At(2, 1), Color(1, 0, 0, 1));
    // The columns run from 0 to 3, so x = 4 is the first one outside. It reads as clear instead of
    // failing.
    EXPECT_EQ(texture->At(4, 0), Color::Clear()) << "outside";

    // The path is copied first because the texture is gone after the reset. That Find then returns
    // null shows the lookup does not keep a texture alive.
    std::string path = texture->Path();
    texture.reset();
    EXPECT_EQ(DynamicTexture::Find(path), nullptr);
    EXPECT_EQ(DynamicTexture::Find("dynamic:x1"), nullptr);
    EXPECT_EQ(DynamicTexture::Find("Sprites/rock"), nullptr);
}

TEST(DynamicTextureTest, OutOfRangeSidesAreCut) {
    LogCapture log;
    auto texture = DynamicTexture::Create(0, DynamicTexture::kMaxSide + 1);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), DynamicTexture::kMaxSide);
    // One error for the width raised from 0 to 1, one for the height cut to kMaxSide.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(DynamicTextureTest, TheSoftwareDeviceDrawsItAndFollowsApply) {
    UseTestResources();
    auto device = CreateSoftwareRenderDevice({20, 20});
    ASSERT_TRUE(device);
    auto texture = DynamicTexture::Create(2, 2);
    texture->SetPixels(Filled(*texture, {1, 0, 0, 1}));
    texture->Apply();
    auto draw = [&] {
        // Clearing before each draw keeps an earlier picture from passing for the new one.
        device->Clear(Color::Black());
        DrawList list;
        list.AddImage(texture ? texture->Path() : std::string("dynamic:999999"), {5, 5, 10, 10});
        device->Execute(list);
        return device->ReadPixels();
    };
    PixelImage first = draw();
    // The image covers 5 to 15 on both axes, so (10, 10) lies inside it and (2, 2) outside.
    EXPECT_TRUE(Near(first.At(10, 10), {1, 0, 0, 1})) << Describe(first.At(10, 10));
    EXPECT_TRUE(Near(first.At(2, 2), Color::Black())) << "only its rectangle";

    texture->SetPixels(Filled(*texture, {0, 0, 1, 1}));
    EXPECT_TRUE(Near(draw().At(10, 10), {1, 0, 0, 1})) << "pixels set but not applied are not shown yet";
    texture->Apply();
    EXPECT_TRUE(Near(draw().At(10, 10), {0, 0, 1, 1})) << Describe(draw().At(10, 10));

    std::string path = texture->Path();
    texture.reset();
    device->Clear(Color::Black());
    DrawList list;
    list.AddImage(path, {5, 5, 10, 10});
    LogCapture log;
    device->Execute(list);
    // The last applied pixels were blue. A device still holding its copy would show blue here
    // instead of the black it was cleared to.
    EXPECT_TRUE(Near(device->ReadPixels().At(10, 10), Color::Black())) << "a texture that is gone draws nothing";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace lg::test
