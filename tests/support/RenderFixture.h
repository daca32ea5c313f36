#pragma once
// A world that draws into a software device of a chosen size, for tests
// that look at pixels. Pictures go to the build tree's tests/output.

#include <memory>
#include <string>

#include "Engine/Render/RenderSystem.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "support/WorldFixture.h"

namespace lg::test {

class RenderTest : public WorldTest {
protected:
    void TearDown() override;

    /// A software device of `size` for the world's renderer (replacing any before).
    RenderDevice& UseDevice(WindowSize size);
    RenderSystem& Renderer() { return GetWorld().System<RenderSystem>(); }
    /// Draws the current state and reads it back.
    PixelImage Capture() { return Renderer().Capture(); }

    std::unique_ptr<RenderDevice> mDevice;
};

/// Where a test's picture `name` is written: the build tree's tests/output,
/// or $LG_PICTURES_DIR when it is set.
std::string OutputPath(const std::string& name);
/// Colours as 0..255 channels, for readable failure messages.
std::string Describe(Color c);
/// True when every channel is within `tolerance` (0..1).
bool Near(Color a, Color b, float tolerance = 0.06f);

}  // namespace lg::test
