#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Audio/MusicPlayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"

namespace lg {
AudioSource::~AudioSource() {
    MusicPlayer::Stop(this);
    if (mChannel >= 0) AudioDevice::ReleaseSourceChannel(mChannel);
}

void AudioSource::OnCreate() {
    mVolume = volume;
    // Claimed whether or not the device is open yet: it may open later.
    if (!AudioDevice::IsSilent()) {
        mChannel = AudioDevice::ClaimSourceChannel();
        if (mChannel < 0) Log::Warn("AudioSource '{}': no channel left; it plays one-shots only", Name());
    }
}

void AudioSource::OnDestroy() {
    Stop();
    if (mChannel >= 0) AudioDevice::ReleaseSourceChannel(mChannel);
    mChannel = -1;
}

void AudioSource::SetVolume(float v) {
    mVolume = std::clamp(v, 0.0f, 1.0f);
    if (mChannel >= 0 && AudioDevice::IsOpen()) Mixer()->volume(mChannel, MixVolume(mVolume));
    MusicPlayer::SetVolume(this, mVolume);
}

void AudioSource::Play() {
    Stop();
    if (!mClip) return;
    mPlaying = true;
    ++mPlays;
    if (mChannel < 0) return;
    if (loop) {
        // Music (a looping source is the music; a second one takes it over).
        MusicPlayer::Play(this, mClip, mVolume);
    } else if (Mix_Chunk* chunk = Chunk(*mClip)) {
        Mixer()->volume(mChannel, MixVolume(mVolume));
        Mixer()->Play(mChannel, chunk);
    }
}

void AudioSource::Stop() {
    mPlaying = false;
    if (mChannel >= 0 && AudioDevice::IsOpen()) Mixer()->haltChannel(mChannel);
    MusicPlayer::Stop(this);
}

bool AudioSource::IsPlaying() const {
    if (!mPlaying) return false;
    if (mChannel >= 0 && !loop && AudioDevice::IsOpen()) return Mixer()->playing(mChannel) != 0;
    return true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    ++mOneShots;
    Mix_Chunk* chunk = Chunk(*clip);
    if (!chunk) return;
    int channel = Mixer()->Play(-1, chunk);
    if (channel >= 0) Mixer()->volume(channel, MixVolume(mVolume));
}

Mix_Chunk* AudioSource::Chunk(const AudioClip& clip) {
    // Sound is wanted: a headless run opens the device now, in the background.
    // An effect asked for before it is open is not heard.
    if (!AudioDevice::IsOpen()) {
        AudioDevice::OpenInBackground();
        return nullptr;
    }
    return clip.Chunk();
}

LG_REGISTER_COMPONENT(AudioSource) {
    t.Field("loop", &AudioSource::loop);
    t.Field("volume", &AudioSource::volume);
}

}  // namespace lg
