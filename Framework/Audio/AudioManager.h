#pragma once
// The game's sounds on three channels: background music (one track at a
// time), effects (win, fail, coins, props) and UI effects (button clicks),
// each an AudioSource on the manager's object or its children, in that
// order. Clips are played by name. The music and effect volumes are kept in
// the preferences store and follow the player's sound switch.
//
// The component sits on the application root's audio object, whose Init
// runs once at start-up; everything else is static, so callers need no
// reference to it:
//
//   AudioManager::PlayBackground(SoundName::kMainMusic);
//   AudioManager::PlayAudioEffectMusic(SoundName::kWin);

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class AudioManager : public Component {
public:
    /// Preference keys of the two volumes (floats). They name values on
    /// players' devices: never change them.
    static constexpr const char* kMusicVolumeKey = "AudioBackgroundVolumns";
    static constexpr const char* kEffectVolumeKey = "AudioEffectVolumns";
    static constexpr size_t kSourceCount = 3;

    /// The clips, by resource path; each plays under its name.
    std::vector<std::string> AudioClipArray;

    /// Builds the clip map, finds the three sources and sets the volumes.
    /// `soundOn` is the player's sound switch. A missing clip or a name used
    /// twice is reported here, once (the first clip of a name is kept); the
    /// sources that are missing stay silent.
    void Init(bool soundOn);

    static void PlayBackground(const std::string& strAudioName);
    static void PlayBackground(const std::shared_ptr<const AudioClip>& audioClip);
    static void StopBackground();
    /// Plays the music source's clip again, from the start.
    static void ResumePlayBackground();
    static void PlayAudioEffectMusic(const std::string& strAudioEffctName);
    static void PlayAudioEffectMusic(const std::shared_ptr<const AudioClip>& audioClip);
    static void PlayAudioEffectUI(const std::string& strAudioEffctName);
    static void PlayAudioEffectUI(const std::shared_ptr<const AudioClip>& audioClip);
    static void SetAudioBackgroundVolumns(float floAudioBGVolumns);
    static void SetAudioEffectVolumns(float floAudioEffectVolumns);

    /// The music volume and the volume of both effect channels; 1 before Init.
    static inline float AudioBackgroundVolumns = 1.0f;
    static inline float AudioEffectVolumns = 1.0f;

    /// The clip of a name, or null.
    static std::shared_ptr<const AudioClip> FindClip(const std::string& name);
    static AudioSource* MusicSource() { return musicSource.Get(); }
    static AudioSource* EffectSource() { return effectSource.Get(); }
    static AudioSource* UIEffectSource() { return uiEffectSource.Get(); }

private:
    static void ResetAll();
    static void PlayEffect(AudioSource* source, const std::shared_ptr<const AudioClip>& clip, const char* missing);
    static float ReadVolume(const char* key, bool soundOn);

    static inline std::map<std::string, std::shared_ptr<const AudioClip>> clipMap;
    static inline std::vector<Handle<AudioSource>> audioSources;
    static inline Handle<AudioSource> musicSource;
    static inline Handle<AudioSource> effectSource;
    static inline Handle<AudioSource> uiEffectSource;
};

}  // namespace lg
