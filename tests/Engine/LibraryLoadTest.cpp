// The libraries the game opens at run time: a missing one, or one without
// a function the game calls, is one error line saying what follows, and
// the game goes on without it.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/RenderBackend/ImageLibrary.h"

namespace lg::test {
namespace {

TEST(LibraryLoadTest, AMissingLibraryOrFunctionIsOneLogLineNotACrash) {
    struct Case {
        const char* soname;
        const char* said;
        std::function<const void*(const char*)> load;
        const char* consequence;
    };
    auto mixer = [](const char* soname) -> const void* { return LoadMixer(soname); };
    auto images = [](const char* soname) -> const void* { return LoadImages(soname); };
    // SDL itself lacks the mixer's and SDL_image's functions.
    for (const Case& c : {Case{"libno-such-mixer.so.0", "cannot be loaded", mixer, "runs silent"},
                          Case{"libSDL2-2.0.so.0", "lacks a function", mixer, "runs silent"},
                          Case{"libno-such-image.so.0", "cannot be loaded", images, "not drawn"},
                          Case{"libSDL2-2.0.so.0", "lacks a function", images, "not drawn"}}) {
        SCOPED_TRACE(c.soname);
        SCOPED_TRACE(c.consequence);
        LogCapture log;
        EXPECT_EQ(c.load(c.soname), nullptr);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(c.said, LogLevel::Error));
        EXPECT_TRUE(log.Contains(c.consequence, LogLevel::Error));
    }
}

}  // namespace
}  // namespace lg::test
