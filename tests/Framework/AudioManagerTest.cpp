// The audio manager on the game's own audio template and sounds, over the
// dummy audio device: volumes from the preferences and the sound switch,
// one music track at a time, effects that overlap, the click sound of the
// screens, and clip lists with mistakes in them.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Template.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Audio/SoundName.h"
#include "Framework/UI/UISound.h"
#include "Framework/Util/CommonConst.h"
#include "support/TempDataDir.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// These tests start the audio manager in a temporary data directory and a fresh World, then read
// the outcome from its static accessors, the stored preferences and the audio device's play
// counters. Start opens the device, instantiates the audio template and calls Init with the sound
// switch; one test builds its object by hand instead, to control the clip list and the sources.
// The driver variable has to be set before the device opens, and the world has to go before the
// device closes. Static state outlives a single test, which is why both SetUp and TearDown set the
// driver.
class AudioManagerTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        // SDL reads this variable when its audio starts, so it is set before Start opens the
        // device. The dummy driver needs no sound hardware, which lets the tests run on a machine
        // without any.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        UseTestResources();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        // The world goes first, so its audio sources are destroyed while the device is still open.
        world.reset();
        AudioDevice::Close();
        // The environment belongs to the process, not to the fixture. A test that named another
        // driver must not pass it on to the next one.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        TempDataDirTest::TearDown();
    }
    /// The game's audio object, started with the sound switch as given, on
    /// an open device (as the window opens it after its first frame).
    AudioManager* Start(bool soundOn) {
        AudioDevice::Open();
        auto audio = Resources::Load<Template>(CommonConst::kAudioTemplatePath);
        // An ASSERT cannot be used in a function that returns a value, so a failed load carries on
        // as a null pointer. The ASSERT_TRUE around Start in the tests then ends the test.
        EXPECT_TRUE(audio);
        SceneObject* object = audio ? audio->Instantiate() : nullptr;
        auto* manager = object ? object->GetComponent<AudioManager>() : nullptr;
        if (manager) manager->Init(soundOn);
        return manager;
    }
    static Preferences& Prefs() { return Preferences::Default(); }
    std::unique_ptr<World> world;
};

TEST_F(AudioManagerTest, TheFirstRunWithSoundOnStoresFullVolumes) {
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(AudioManager::AudioBackgroundVolumns, 1.0f);
    EXPECT_EQ(AudioManager::AudioEffectVolumns, 1.0f);
    // The fallback of -1 is no valid volume, so a key that was never written shows up as a
    // mismatch instead of passing as 1.
    EXPECT_EQ(Prefs().GetFloat(AudioManager::kMusicVolumeKey, -1), 1.0f);
    EXPECT_EQ(Prefs().GetFloat(AudioManager::kEffectVolumeKey, -1), 1.0f);
    EXPECT_EQ(AudioManager::MusicSource()->Volume(), 1.0f);
    EXPECT_TRUE(AudioManager::MusicSource()->Loop()) << "the template loops the music";
}

TEST_F(AudioManagerTest, StoredVolumesSurviveOnlyAboveZeroAndWithTheSoundOn) {
    struct Case {
        float storedMusic, storedEffect;
        bool soundOn;
        float music, effect;
    };
    // The two volumes are judged separately: in the second row the stored music 0 becomes 1 while
    // the effect keeps its 0.5. With the sound off both end at 0, whatever was stored.
    const Case cases[] = {
        {0.5f, 0.25f, true, 0.5f, 0.25f},
        {0.0f, 0.5f, true, 1.0f, 0.5f},  // a stored 0 with the sound on becomes 1
        {0.5f, 0.7f, false, 0.0f, 0.0f},
        {0.0f, 0.0f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Prefs().SetFloat(AudioManager::kMusicVolumeKey, c.storedMusic);
        Prefs().SetFloat(AudioManager::kEffectVolumeKey, c.storedEffect);
        Reopen();  // as after a restart of the game
        ASSERT_TRUE(Start(c.soundOn));
        EXPECT_EQ(AudioManager::AudioBackgroundVolumns, c.music) << c.storedMusic << (c.soundOn ? " on" : " off");
        EXPECT_EQ(AudioManager::AudioEffectVolumns, c.effect) << c.storedEffect << (c.soundOn ? " on" : " off");
        // The result of Init is written back as well. In the third row the stored 0.5 and 0.7 are
        // replaced by 0, so a later start with the sound on would find 0 and go to 1.
        EXPECT_EQ(Prefs().GetFloat(AudioManager::kMusicVolumeKey, -1), c.music);
        EXPECT_EQ(Prefs().GetFloat(AudioManager::kEffectVolumeKey, -1), c.effect);
        EXPECT_EQ(AudioManager::MusicSource()->Volume(), c.music);
        EXPECT_EQ(AudioManager::EffectSource()->Volume(), c.effect);
        EXPECT_EQ(AudioManager::UIEffectSource()->Volume(), c.effect);
    }
}

TEST_F(AudioManagerTest, SetVolumesReachTheSourcesAndTheStore) {
    ASSERT_TRUE(Start(true));
    AudioManager::SetAudioBackgroundVolumns(0.3f);
    AudioManager::SetAudioEffectVolumns(0.6f);
    // 0.3 and 0.6 have no exact binary form, so this comparison allows the small rounding
    // difference that EXPECT_EQ would reject.
    EXPECT_FLOAT_EQ(AudioManager::MusicSource()->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioManager::UIEffectSource()->Volume(), 0.6f);
    // Reopening before the reads makes the values come back through storage rather than from what
    // was just set in memory.
    Reopen();
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::kMusicVolumeKey), 0.3f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(AudioManager::kEffectVolumeKey), 0.6f);
}

TEST_F(AudioManagerTest, TheSameTrackTwiceStartsOnceAndStaysStoppedUntilResumed) {
    ASSERT_TRUE(Start(true));
    AudioSource* music = AudioManager::MusicSource();
    AudioManager::PlayBackground(SoundName::kMainMusic);
    AudioManager::PlayBackground(SoundName::kMainMusic);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->PlaysStarted(), 1) << "not restarted";
    EXPECT_EQ(music->Clip()->Name(), SoundName::BG_Main);

    // Stopping does not forget the track. The next request for the same name therefore counts as
    // no change, and only ResumePlayBackground starts it again.
    AudioManager::StopBackground();
    AudioManager::PlayBackground(SoundName::kMainMusic);
    EXPECT_FALSE(music->IsPlaying()) << "the same track asked for again stays silent";
    AudioManager::ResumePlayBackground();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->PlaysStarted(), 2);

    // Another name does start at once. The count runs 1 after the two first requests, 2 after the
    // resume and 3 here.
    AudioManager::PlayBackground(SoundName::kLevelMusic);
    EXPECT_EQ(music->Clip()->Name(), SoundName::BG_Level);
    EXPECT_EQ(music->PlaysStarted(), 3);
}

TEST_F(AudioManagerTest, TwoQuickEffectsOverlap) {
    ASSERT_TRUE(Start(true));
    AudioManager::PlayAudioEffectMusic(SoundName::kWin);
    AudioManager::PlayAudioEffectMusic(SoundName::kCoin);
    EXPECT_EQ(AudioManager::EffectSource()->OneShotsPlayed(), 2);
    // No music was started in this test, so the two playing sounds can only be the two effects.
    EXPECT_EQ(AudioDevice::PlayingCount(), 2) << "the second did not cut the first off";
    EXPECT_EQ(AudioManager::EffectSource()->Clip()->Name(), SoundName::Coin_Get);
}

TEST_F(AudioManagerTest, ScreensClickThroughTheUIEffects) {
    ASSERT_TRUE(Start(true));
    UISound::Play(SoundName::kButtonClick);
    EXPECT_EQ(AudioManager::UIEffectSource()->OneShotsPlayed(), 1);
    EXPECT_EQ(AudioManager::EffectSource()->OneShotsPlayed(), 0);
    // TearDown resets the world again, which does nothing on an empty unique_ptr.
    world.reset();
    UISound::Play(SoundName::kButtonClick);  // the manager's world is gone: nothing to play on, nothing to crash
}

TEST_F(AudioManagerTest, NamesAndClipsThatAreNotThereWarnAndPlayNothing) {
    ASSERT_TRUE(Start(true));
    // The capture begins after Start, so the six warnings counted below come from the six calls
    // and not from the startup.
    LogCapture log;
    AudioManager::PlayBackground("");
    AudioManager::PlayBackground("NoSuchTrack");
    AudioManager::PlayAudioEffectMusic("");
    AudioManager::PlayAudioEffectMusic("NoSuchEffect");
    AudioManager::PlayAudioEffectUI("");
    AudioManager::PlayAudioEffectUI("NoSuchClick");
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
    // A set drops equal texts. Six entries therefore mean that an empty name and an unknown name
    // read differently in the log for music, effects and UI effects alike.
    std::set<std::string> texts;
    for (const auto& line : log.Lines()) texts.insert(line.text);
    EXPECT_EQ(texts.size(), 6u) << "each warning point has its own text";
    EXPECT_FALSE(AudioManager::MusicSource()->IsPlaying());
    EXPECT_EQ(AudioDevice::PlayingCount(), 0);
}

TEST_F(AudioManagerTest, ClipListMistakesAreReportedOnceAtStartAndTheFirstClipIsKept) {
    SceneObject* object = SceneObject::Create("Audio");
    auto* manager = object->AddComponent<AudioManager>();
    // The list must be filled before Init, which loads it. Clips are found by the last part of
    // their path: Sounds/GameWin becomes GameWin.
    manager->AudioClipArray = {"Sounds/GameWin", "Sounds/NoSuchSound", "Sounds/GameWin", "Sounds/Coin_Get"};
    // The single source serves as the music source, which is why the music plays at the end of
    // this test while the effect stays silent.
    object->AddComponent<AudioSource>();  // one source of three
    LogCapture log;
    manager->Init(true);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << "the missing clip, the name used twice, the missing sources";
    EXPECT_TRUE(log.Contains("Sounds/NoSuchSound", LogLevel::Error));
    EXPECT_TRUE(log.Contains("'GameWin'", LogLevel::Error));
    EXPECT_TRUE(AudioManager::FindClip(SoundName::GameWin));
    EXPECT_TRUE(AudioManager::FindClip(SoundName::Coin_Get)) << "the clips after a mistake still load";
    log.Clear();
    AudioManager::PlayAudioEffectMusic(SoundName::kWin);  // no effect source: silent, and said at start only
    AudioManager::PlayBackground(SoundName::kWin);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(AudioManager::MusicSource()->IsPlaying());
}

TEST_F(AudioManagerTest, WithoutAnAudioDeviceItRunsSilentAndSaysSoOnce) {
    // Closing first makes the Open in Start begin afresh and meet the driver name set below.
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Resources::ClearCache();  // clips loaded with a device carry its samples
    // Here the capture begins before Start, so the single warning has to cover the opening of the
    // device, Init and both play calls.
    LogCapture log;
    ASSERT_TRUE(Start(true));
    AudioManager::PlayBackground(SoundName::kMainMusic);
    AudioManager::PlayAudioEffectMusic(SoundName::kWin);
    EXPECT_TRUE(AudioManager::MusicSource()->IsPlaying()) << "the state is kept while silent";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("silent", LogLevel::Warning));
}

}  // namespace
}  // namespace lg::test
