// Audio sources on the dummy device, and silent running without a device.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <cstring>
#include <thread>

#include <unistd.h>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Audio/MusicPlayer.h"
#include "Engine/Core/Resources.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// A short mono 16-bit WAV, written where the test resources live: silence,
// or with `pattern` a sound whose every frame differs from its neighbours.
std::filesystem::path WriteWav(const std::filesystem::path& dir, const std::string& name, int samples,
                               bool pattern = false) {
    std::filesystem::create_directories(dir);
    auto path = dir / (name + ".wav");
    std::ofstream f(path, std::ios::binary);
    // Both helpers write a value's bytes as they lie in memory, which gives WAV's little-endian
    // fields on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, then two bytes a sample. 22050 samples give 44136.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    // A 16-byte format chunk follows: PCM, one channel, 22050 frames a second, 44100 bytes a
    // second (22050 x 2), 2 bytes a frame, 16 bits a sample. A change to the rate or sample size
    // must be carried through all of these.
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    // The pattern starts -10000, -2081, 5838, -6243. 7919 shares no factor with 20000, so no value
    // comes back within 20000 frames, and a skipped or repeated frame shows up in a comparison.
    for (int i = 0; i < samples; ++i) u16(pattern ? uint16_t(int16_t((i * 7919) % 20000 - 10000)) : 0);
    return path;
}

class AudioTest : public WorldTest {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("lg_audio_test_" + std::to_string(::getpid()));
    void SetUp() override {
        WorldTest::SetUp();
        // One second of silence, long enough that a sound started by a test is still playing when
        // the test counts it.
        WriteWav(dir / "Sounds", "Beep", 22050);
        Resources::PrependRoot(dir);
    }
    // Clips and the device are shared by the whole process, so both are dropped here. The driver
    // variable is too: a test that chose "no-such-driver" or "disk" would otherwise pass it on to
    // the next one.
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
    // SDL reads the driver's name when its audio starts, so the device has to be closed before
    // another name can take effect.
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
    // The capture began before the failed opening, so the single warning covers that, the load,
    // the looping play and the one-shot together.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioTest, ABrokenSoundFileIsAnErrorNotACrash) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load reads it.
    std::ofstream(dir / "Sounds" / "Broken.wav") << "not a wave file";
    std::string error;
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/Broken", &error), nullptr);
    EXPECT_NE(error.find("Sounds/Broken"), std::string::npos);

    // Loading reads only the header: a file that starts right and breaks
    // later is found out when it is decoded, and stays silent.
    std::ofstream(dir / "Sounds" / "Truncated.ogg") << "OggS and then nothing an OGG decoder could read";
    // Capturing starts only now, so whatever the first broken file logged is not in the count
    // below.
    LogCapture log;
    auto clip = Resources::Load<AudioClip>("Sounds/Truncated", &error);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Chunk(), nullptr);
    auto* source = SceneObject::Create("Audio")->AddComponent<AudioSource>();
    source->SetClip(clip);
    // Without looping the source needs the decoded samples, which Chunk() has just failed to give;
    // this adds no second line for them. With looping set, the next Play() goes through the
    // stream, whose failure is the other line.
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
    // Looping is what sends the clip to MusicPlayer as a stream, so it is set before Play().
    music->SetLoop(true);
    music->SetClip(clip);
    music->Play();
    EXPECT_TRUE(MusicPlayer::IsPlaying()) << "the music";
    // -1 asks about all the mixer's channels together; music is not one of them.
    EXPECT_EQ(Mixer()->playing(-1), 0) << "not a channel of decoded samples";
    ASSERT_NE(clip->Chunk(), nullptr) << "decoded when asked for";
    music->PlayOneShot(clip);
    // PlayingCount() takes in the music as well as the channels: one stream and one one-shot.
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
    music->Stop();
    EXPECT_FALSE(MusicPlayer::IsPlaying());
}

TEST_F(AudioTest, SoundAskedForBeforeTheDeviceIsOpen) {
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_NE(clip, nullptr);
    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->SetLoop(true);
    music->SetClip(clip);
    music->Play();  // asks for the device, in the background
    music->PlayOneShot(clip);
    EXPECT_TRUE(music->IsPlaying());
    // The counter goes up for a one-shot that is asked for, even one that is never heard.
    EXPECT_EQ(music->OneShotsPlayed(), 1);
    ASSERT_TRUE(AudioDevice::Open()) << "waits for the opening under way";
    EXPECT_TRUE(MusicPlayer::IsPlaying()) << "the music starts once the device is open";
    EXPECT_EQ(AudioDevice::PlayingCount(), 1) << "the effect of the first instants is not played late";
    music->PlayOneShot(clip);
    EXPECT_EQ(AudioDevice::PlayingCount(), 2);
}

/// The device's output, recorded by SDL's disk driver (16-bit stereo frames).
std::vector<int16_t> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The division drops an odd last byte: 5 bytes give 2 samples.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

TEST_F(AudioTest, MusicLoopsFromMemoryAfterTheStreamWithoutAGap) {
    // Pattern makes any slip in the loop visible; BG_Main is not written here and comes from the
    // other resource roots.
    WriteWav(dir / "Sounds", "Pattern", 5000, true);
    for (const char* track : {"Sounds/Pattern", "Sounds/BG_Main"}) {
        SCOPED_TRACE(track);
        AudioDevice::Close();
        const std::filesystem::path recording = dir / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // 1 ms a 23 ms buffer
        ASSERT_TRUE(AudioDevice::Open());
        auto clip = Resources::Load<AudioClip>(track);
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->Chunk(), nullptr);
        const auto* decoded = reinterpret_cast<const int16_t*>(clip->Chunk()->abuf);
        // The mixer decodes to the device's format, here 16-bit stereo, so a frame is 4 bytes and
        // alen counts bytes.
        const size_t frames = clip->Chunk()->alen / 4;

        auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
        music->SetLoop(true);
        music->SetClip(clip);
        music->Play();
        // Gives up after 2000 sleeps of 5 ms, about 10 seconds, without reporting it; the checks
        // that follow each wait find out.
        auto waitFor = [](auto done) {
            for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        };
        // The music starts as a stream and changes over to the decoded samples later. Counting the
        // loops only from then on makes sure that playing from memory is recorded too.
        waitFor([] { return MusicPlayer::PlaysFromMemory(); });
        ASSERT_TRUE(MusicPlayer::PlaysFromMemory());
        // Two loops more, through the loop point twice. The file's size may
        // lag what was recorded by the writer's buffer (16 KB is more).
        const uintmax_t handedOver = std::filesystem::file_size(recording) + 16384;
        // Two loops in bytes: a track of 10000 frames needs 80000 more.
        waitFor([&] { return std::filesystem::file_size(recording) > handedOver + frames * 4 * 2; });
        // What the file holds now was all mixed before the stop; after it
        // the device records silence until it is closed, for as long as a
        // busy machine takes to get there.
        const size_t beforeStop = size_t(std::filesystem::file_size(recording)) / 2;
        music->Stop();
        AudioDevice::Close();

        const std::vector<int16_t> heard = ReadRecording(recording);
        // The music starts at a buffer's start.
        size_t start = 0;
        // 2048 samples are 1024 stereo frames. The length test comes first so that the comparison
        // never reads past the recording, and the track itself must be at least that long.
        auto startsAt = [&](size_t at) {
            return at + 2048 <= heard.size() && std::equal(decoded, decoded + 2048, heard.begin() + long(at));
        };
        while (start < heard.size() && !startsAt(start)) start += AudioDevice::kBufferFrames * 2;
        ASSERT_LT(start, heard.size()) << "the track's start is in the recording";
        // To the stop, every frame is the track's, looped.
        const size_t end = std::min(beforeStop, heard.size());
        ASSERT_GT(end - start, frames * 2 * 2) << "two loops and more were recorded";
        size_t wrong = 0;
        // Positions count samples, two a frame. With 10000 frames a loop is 20000 samples, so the
        // sample 20003 after the start is compared with decoded[3]. A gap at the loop point would
        // shift everything after it and make the count large.
        for (size_t i = start; i < end; ++i) wrong += heard[i] != decoded[(i - start) % (frames * 2)];
        EXPECT_EQ(wrong, 0u) << "of " << (end - start) << " samples";
    }
    // TearDown() puts back only the driver's name, so the disk driver's own settings are removed
    // here.
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}

}  // namespace
}  // namespace lg::test
