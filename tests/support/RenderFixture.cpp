/*
 * Lends the world's renderer a software device and offers helpers for checking and saving the
 * pictures it draws.
 */
#include "support/RenderFixture.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace lg::test {

void RenderTest::TearDown() {
    // The device is detached first and freed last, after the base tear-down has run.
    if (mWorld) Renderer().SetDevice(nullptr);
    WorldTest::TearDown();
    mDevice.reset();
}

RenderDevice& RenderTest::UseDevice(WindowSize size) {
    // The renderer was given a bare pointer, so it lets go before the assignment destroys the old
    // device.
    Renderer().SetDevice(nullptr);
    mDevice = CreateSoftwareRenderDevice(size);
    if (!mDevice) throw std::runtime_error("no software render device");
    Renderer().SetDevice(mDevice.get());
    return *mDevice;
}

std::string OutputPath(const std::string& name) {
    // scripts/screenshots collects the pictures of chosen tests in a folder of its own.
    const char* chosen = std::getenv("LG_PICTURES_DIR");
    const std::string dir = chosen && *chosen ? chosen : LG_TEST_OUTPUT_DIR;
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

std::string Describe(Color c) {
    auto ch = [](float v) { return int(std::lround(v * 255)); };
    return fmt::format("({}, {}, {}, {})", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

bool Near(Color a, Color b, float tolerance) {
    // The default tolerance of 0.06 is about 15 steps of 255.
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace lg::test
