// The game in its real window under a virtual X server (xvfb-run), played
// with the real mouse through xdotool: the winning stroke of the first
// fixture level, drawn in small steps, and the sound the game sent to its
// audio device, recorded by SDL's disk driver. The recording must hold the
// win clip, found by normalised cross-correlation against the decoded clip.
// Skipped where xvfb-run or xdotool is not installed.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "ClipMatch.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Core/Resources.h"
#include "support/FreshDataDir.h"

namespace lg::test {
namespace {

// Scores of the win clip: found over the music, and the highest any other
// clip may reach against it.
constexpr double kFound = 0.5;
constexpr double kNotFound = 0.35;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A clip decoded by the game's own audio code, in the device's format
/// (signed 16-bit stereo at AudioDevice::kRate, as the game opens it), as mono.
std::vector<float> Decoded(const std::string& name) {
    if (!AudioDevice::Open()) return {};
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mixer()->querySpec(&rate, &format, &channels);
    if (rate != AudioDevice::kRate || format != AUDIO_S16SYS || channels != 2) return {};
    auto clip = Resources::Load<AudioClip>("Sounds/" + name);
    Mix_Chunk* chunk = clip ? clip->Chunk() : nullptr;
    if (!chunk) return {};
    return MonoFromStereo16(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / 4);
}

/// `bed` with `clip` added at `offset` times `gain`.
std::vector<float> Mixed(std::vector<float> bed, const std::vector<float>& clip, size_t offset, float gain) {
    if (bed.size() < offset + clip.size()) bed.resize(offset + clip.size());
    for (size_t i = 0; i < clip.size(); ++i) bed[offset + i] += gain * clip[i];
    return bed;
}

class ClipMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        win = Decoded("GameWin");
        fail = Decoded("GameFail");
        music = Decoded("BG_Level");
        ASSERT_FALSE(win.empty() || fail.empty() || music.empty()) << "the clips decode on the dummy driver";
        music.resize(AudioDevice::kRate * 6);
    }
    std::vector<float> win, fail, music;
};

TEST_F(ClipMatchTest, FindsTheClipWhereItWasMixedInAndNothingWhereItWasNot) {
    constexpr size_t kAt = 100003;
    struct Case {
        const char* what;
        const std::vector<float>* planted;
        float musicGain, clipGain;
        bool found;
    };
    const Case cases[] = {
        {"the clip alone, quiet", &win, 0.0f, 0.3f, true},
        {"the clip over the level music", &win, 1.0f, 1.0f, true},
        {"the fail clip over the music", &fail, 1.0f, 1.0f, false},
        {"the music alone", &win, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> bed = music;
        for (float& s : bed) s *= c.musicGain;
        ClipMatch match = FindClip(Mixed(bed, *c.planted, kAt, c.clipGain), win);
        if (c.found) {
            EXPECT_GT(match.score, kFound);
            EXPECT_EQ(match.offset, kAt);
        } else {
            EXPECT_LT(match.score, kNotFound);
        }
    }
    EXPECT_GT(FindClip(Mixed({}, win, kAt, 0.2f), win).score, 0.999) << "exact";
}

TEST(WindowPlayTest, AWonLevelPlaysTheWinSoundThroughTheAudioDevice) {
    if (!OnPath("xvfb-run") || !OnPath("xauth") || !OnPath("xdotool"))
        GTEST_SKIP() << "needs xvfb-run, xauth and xdotool (scripts/setup)";
    FreshDataDir data;
    data.Open("lg_window_");
    const std::filesystem::path audio = data.Dir() / "audio.raw", log = data.Dir() / "game.log";
    // The tent over the hero of fixture level 1, in world units.
    const std::string command = fmt::format(
        "env SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{}' "
        "timeout 90 xvfb-run -a -s '-screen 0 800x800x24' '{}' '{}' '{}' -- --level 1 --resources '{}' --data-dir '{}' "
        "-- -1.7,-2.7 0,-1.3 1.7,-2.7",
        audio.string(), LG_TEST_APP_DIR "/draw_in_window.sh", LG_APP_BINARY, log.string(),
        LG_TEST_FIXTURES_DIR "/Game", (data.Dir() / "save").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the drive failed (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "), game log:\n"
        << ReadFile(log);

    const std::string bytes = ReadFile(audio);
    ASSERT_GT(bytes.size(), size_t(AudioDevice::kRate) * 4u * 2u) << "seconds of sound were recorded";
    std::vector<float> recording =
        MonoFromStereo16(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 4);

    const std::vector<float> win = Decoded("GameWin"), fail = Decoded("GameFail");
    ASSERT_FALSE(win.empty() || fail.empty());
    const ClipMatch won = FindClip(recording, win);
    EXPECT_GT(won.score, kFound) << "the win clip is in the recording";
    EXPECT_LT(FindClip(recording, fail).score, kNotFound) << "the fail clip is not";
    EXPECT_GT(won.offset, size_t(AudioDevice::kRate) * 5u) << "the win comes after the 5 s countdown, at " << won.offset;
}

}  // namespace
}  // namespace lg::test
