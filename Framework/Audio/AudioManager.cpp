/*
 * Holds the loaded clips and three sound sources in static members, so playing a sound needs no
 * instance. Init must run first: it fills the clip map, assigns the sources and applies the stored
 * volumes. A play call by name goes through PlayNamed and FindClip to the overload that takes a
 * clip, which drives the source of its channel. Until Init, and again after ResetAll, the sources
 * are empty and play calls do nothing but warn about an empty name.
 */
#include "Framework/Audio/AudioManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Register.h"
#include "Framework/UI/UISound.h"
#include "Framework/Util/LogTool.h"

namespace lg {
namespace {
/// Plays the clip of a name through `play`; an empty name is a warning.
template <typename Play>
void PlayNamed(const std::string& name, const char* noName, Play play) {
    if (name.empty()) {
        LogTool::LogWarning("{}", noName);
        return;
    }
    // An unknown name passes on as a null clip, so the overload that takes a clip gives the
    // warning for it.
    play(AudioManager::FindClip(name));
}
}  // namespace

// Returns the static state to what it was before Init, since statics outlive the world that owns
// the sources. AudioClipArray belongs to the component and is not touched.
void AudioManager::ResetAll() {
    UISound::SetPlayer(nullptr);
    clipMap.clear();
    audioSources.clear();
    musicSource.Reset();
    effectSource.Reset();
    uiEffectSource.Reset();
    AudioBackgroundVolumns = AudioEffectVolumns = 1.0f;
}

// The default of 0 makes a missing key look like a stored 0. With the sound on, 0.4 is returned as
// it is, while a missing or 0 value becomes 1 and is written back. With the sound off, 0.4 is
// overwritten by 0, so a following read with the sound on gives 1, not 0.4.
float AudioManager::ReadVolume(const char* key, bool soundOn) {
    Preferences& prefs = Preferences::Default();
    float volume = prefs.GetFloat(key, 0.0f);
    // A stored volume counts only while it is above 0 and the sound is on.
    if (!(volume > 0.0f) || !soundOn) {
        volume = soundOn ? 1.0f : 0.0f;
        prefs.SetFloat(key, volume);
    }
    return volume;
}

void AudioManager::Init(bool soundOn) {
    // What Init sets up belongs to this world and ends with it.
    static const bool kHooked = [] {
        // The static initialiser runs once in the process, so a second Init does not add the hook
        // again.
        World::AddShutdownHook(&AudioManager::ResetAll);
        return true;
    }();
    (void)kHooked;
    clipMap.clear();
    for (const std::string& path : AudioClipArray) {
        std::string error;
        std::shared_ptr<const AudioClip> clip = Resources::Load<AudioClip>(path, &error);
        if (!clip) {
            Log::Error("AudioManager: clip '{}' is missing: {}", path, error);
            continue;
        }
        // emplace leaves an existing entry alone, so for a repeated name `at` points to the clip
        // that was kept.
        auto [at, added] = clipMap.emplace(clip->Name(), clip);
        if (!added)
            Log::Error("AudioManager: two clips are named '{}' ('{}' and '{}'); the first is kept", clip->Name(),
                       at->second->Path(), clip->Path());
    }

    std::vector<AudioSource*> found;
    Owner().GetComponentsInChildren(found, true);
    audioSources.assign(found.begin(), found.end());
    if (found.size() < kSourceCount)
        Log::Error("AudioManager on '{}': {} audio sources for music, effects and UI effects, {} needed; the missing "
                   "channels stay silent",
                   Owner().Path(), found.size(), kSourceCount);
    // Channels go by search order: with two sources found, music and effects work and the UI
    // effect channel stays null.
    musicSource = found.size() > 0 ? found[0] : nullptr;
    effectSource = found.size() > 1 ? found[1] : nullptr;
    uiEffectSource = found.size() > 2 ? found[2] : nullptr;

    AudioBackgroundVolumns = ReadVolume(kMusicVolumeKey, soundOn);
    AudioEffectVolumns = ReadVolume(kEffectVolumeKey, soundOn);
    if (AudioSource* music = musicSource.Get()) music->SetVolume(AudioBackgroundVolumns);
    for (AudioSource* effect : {effectSource.Get(), uiEffectSource.Get()})
        if (effect) effect->SetVolume(AudioEffectVolumns);

    // The lambda captures nothing and calls a static method, so it holds no pointer to this
    // component.
    UISound::SetPlayer([](const std::string& key) { PlayAudioEffectUI(key); });
}

std::shared_ptr<const AudioClip> AudioManager::FindClip(const std::string& name) {
    auto it = clipMap.find(name);
    return it == clipMap.end() ? nullptr : it->second;
}

void AudioManager::PlayBackground(const std::string& strAudioName) {
    PlayNamed(strAudioName, "AudioManager: music asked for without a name",
              [](const auto& clip) { PlayBackground(clip); });
}

void AudioManager::PlayBackground(const std::shared_ptr<const AudioClip>& audioClip) {
    AudioSource* music = musicSource.Get();
    if (!music) return;
    // The same track again changes nothing, even when it was stopped.
    if (audioClip && music->Clip() == audioClip) return;
    // The music stops before the null test, so an unknown name ends the current track and leaves
    // silence.
    music->Stop();
    music->SetVolume(AudioBackgroundVolumns);
    if (!audioClip) {
        LogTool::LogWarning("AudioManager: the music to play is missing");
        return;
    }
    music->SetClip(audioClip);
    music->Play();
}

void AudioManager::StopBackground() {
    if (AudioSource* music = musicSource.Get()) music->Stop();
}

void AudioManager::ResumePlayBackground() {
    if (AudioSource* music = musicSource.Get()) music->Play();
}

void AudioManager::PlayEffect(AudioSource* source, const std::shared_ptr<const AudioClip>& clip, const char* missing) {
    if (!source) return;
    // Setting the volume on each play picks up a value written straight to the public
    // AudioEffectVolumns.
    source->SetVolume(AudioEffectVolumns);
    if (!clip) {
        LogTool::LogWarning("{}", missing);
        return;
    }
    source->SetClip(clip);
    source->PlayOneShot(clip);
}

void AudioManager::PlayAudioEffectMusic(const std::string& strAudioEffctName) {
    PlayNamed(strAudioEffctName, "AudioManager: an effect asked for without a name",
              [](const auto& clip) { PlayAudioEffectMusic(clip); });
}

void AudioManager::PlayAudioEffectMusic(const std::shared_ptr<const AudioClip>& audioClip) {
    PlayEffect(effectSource.Get(), audioClip, "AudioManager: the effect to play is missing");
}

void AudioManager::PlayAudioEffectUI(const std::string& strAudioEffctName) {
    PlayNamed(strAudioEffctName, "AudioManager: a UI effect asked for without a name",
              [](const auto& clip) { PlayAudioEffectUI(clip); });
}

void AudioManager::PlayAudioEffectUI(const std::shared_ptr<const AudioClip>& audioClip) {
    PlayEffect(uiEffectSource.Get(), audioClip, "AudioManager: the UI effect to play is missing");
}

// The static is set even without a music source, and the value is stored for the next Init to
// read.
void AudioManager::SetAudioBackgroundVolumns(float floAudioBGVolumns) {
    AudioBackgroundVolumns = floAudioBGVolumns;
    if (AudioSource* music = musicSource.Get()) music->SetVolume(floAudioBGVolumns);
    Preferences::Default().SetFloat(kMusicVolumeKey, floAudioBGVolumns);
}

void AudioManager::SetAudioEffectVolumns(float floAudioEffectVolumns) {
    AudioEffectVolumns = floAudioEffectVolumns;
    for (AudioSource* effect : {effectSource.Get(), uiEffectSource.Get()})
        if (effect) effect->SetVolume(floAudioEffectVolumns);
    Preferences::Default().SetFloat(kEffectVolumeKey, floAudioEffectVolumns);
}

// Init reads the clip paths from this field, so it must be filled before Init runs.
LG_REGISTER_COMPONENT(AudioManager) { t.Field("AudioClipArray", &AudioManager::AudioClipArray); }

}  // namespace lg
