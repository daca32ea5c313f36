// Audio sources on the dummy device, and silent running without a device.

#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Resources.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// A short mono 16-bit WAV of silence, written where the test resources live.
std::filesystem::path WriteWav(const std::filesystem::path& dir, const std::string& name, int samples) {
    std::filesystem::create_directories(dir);
    auto path = dir / (name + ".wav");
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (int i = 0; i < samples; ++i) u16(0);
    return path;
}

class AudioTest : public WorldTest {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lg_audio_test_" + std::to_string(::getpid()));
    void SetUp() override {
        WorldTest::SetUp();
        WriteWav(dir / "Sounds", "Beep", 22050);
        Resources::PrependRoot(dir);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Resources::ClearCache();
        AudioDevice::Close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(AudioTest, SourcePlaysStopsAndOverlaysOneShots) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Beep");
    auto* source = SceneObject::Create("Audio")->AddComponent<AudioSource>();
    source->SetLoop(true);
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlaysStarted(), 1);
    source->PlayOneShot(clip);
    source->PlayOneShot(clip);
    EXPECT_EQ(source->OneShotsPlayed(), 2);
    EXPECT_EQ(AudioDevice::PlayingCount(), 3) << "the one-shots sound beside the source, not instead of it";
    EXPECT_TRUE(source->IsPlaying()) << "one-shots do not stop the source's own sound";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_TRUE(AudioDevice::IsSilent());
    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(clip, nullptr) << "clips still load, as names";
    auto* source = SceneObject::Create("Audio")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "the state is kept while silent";
    source->PlayOneShot(clip);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioTest, ABrokenSoundFileIsAnErrorNotACrash) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    std::ofstream(dir / "Sounds" / "Broken.wav") << "not a wave file";
    std::string error;
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken", &error), nullptr);
    EXPECT_NE(error.find("Sounds/Broken"), std::string::npos);

    // Loading reads only the header: a file that starts right and breaks
    // later is found out when it is decoded, and stays silent.
    std::ofstream(dir / "Sounds" / "Truncated.ogg") << "OggS and then nothing an OGG decoder could read";
    LogCapture log;
    auto clip = Resources::Load<AudioClip>("Sounds/Truncated", &error);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Chunk(), nullptr);
    auto* source = SceneObject::Create("Audio")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    source->SetLoop(true);
    source->Play();
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one line for the samples, one for the stream";
}

TEST_F(AudioTest, ALoopingSourceStreamsItsClipAndOneShotsAreDecodedOnDemand) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(clip, nullptr);
    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetClip(clip);
    music->Play();
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music is the mixer's stream";
    EXPECT_EQ(Mix_Playing(-1), 0) << "not a channel of decoded samples";
    ASSERT_NE(clip->Chunk(), nullptr) << "decoded when asked for";
    music->PlayOneShot(clip);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
    music->Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
}  // namespace lg::test
