#include "Engine/Audio/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
/// The source whose clip the mixer's one music stream plays.
const AudioSource* gStreaming = nullptr;
}  // namespace

AudioSource::~AudioSource() {
    if (gStreaming == this) {
        if (!AudioDevice::IsSilent()) Mix_HaltMusic();
        gStreaming = nullptr;
    }
    if (mChannel >= 0) AudioDevice::ReleaseSourceChannel(mChannel);
}

void AudioSource::OnCreate() {
    mVolume = volume;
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
    if (mChannel >= 0) Mix_Volume(mChannel, MixVolume(mVolume));
    if (gStreaming == this) Mix_VolumeMusic(MixVolume(mVolume));
}

void AudioSource::Play() {
    Stop();
    if (!mClip) return;
    mPlaying = true;
    ++mPlays;
    if (mChannel < 0) return;
    if (loop) {
        // Music: streamed, never decoded whole (a looping source is the
        // music; a second one takes the stream over).
        if (Mix_Music* music = mClip->Music()) {
            gStreaming = this;
            Mix_VolumeMusic(MixVolume(mVolume));
            Mix_PlayMusic(music, -1);
        }
    } else if (Mix_Chunk* chunk = mClip->Chunk()) {
        Mix_Volume(mChannel, MixVolume(mVolume));
        Mix_PlayChannel(mChannel, chunk, 0);
    }
}

void AudioSource::Stop() {
    mPlaying = false;
    if (mChannel >= 0 && !AudioDevice::IsSilent()) Mix_HaltChannel(mChannel);
    if (gStreaming == this) {
        if (!AudioDevice::IsSilent()) Mix_HaltMusic();
        gStreaming = nullptr;
    }
}

bool AudioSource::IsPlaying() const {
    if (!mPlaying) return false;
    if (mChannel >= 0 && !loop && !AudioDevice::IsSilent()) return Mix_Playing(mChannel) != 0;
    return true;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    ++mOneShots;
    if (!clip->Chunk()) return;
    int channel = Mix_PlayChannel(-1, clip->Chunk(), 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(mVolume));
}

LG_REGISTER_COMPONENT(AudioSource) {
    t.Field("loop", &AudioSource::loop);
    t.Field("volume", &AudioSource::volume);
}

}  // namespace lg
