#include "Engine/Audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <mutex>
#include <utility>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"

namespace lg {
namespace {

enum class State { NotTried, Open, Silent };

std::mutex gMutex;
State gState = State::NotTried;
/// SDL's audio kept up though the mixer found no device (see Open).
bool gSubsystemKept = false;
std::array<bool, AudioDevice::kSourceChannels> gClaimed{};

}  // namespace

bool AudioDevice::Open() {
    std::lock_guard lock(gMutex);
    if (gState != State::NotTried) return gState == State::Open;
    gState = State::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("No audio device ({}); the game runs silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        Log::Warn("No audio device ({}); the game runs silent", Mix_GetError());
        // Not shut down here: with ALSA and no sound card, that waits for
        // SDL's device-watching thread to wake (up to 0.1 s), on the way to
        // the first frame. Close does it.
        gSubsystemKept = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kTotalChannels);
    Mix_ReserveChannels(kSourceChannels);  // one-shots never take a source's channel
    gState = State::Open;
    return true;
}

bool AudioDevice::IsSilent() {
    Open();
    std::lock_guard lock(gMutex);
    return gState != State::Open;
}

void AudioDevice::Close() {
    // No clip may be decoding while the mixer goes.
    AudioClip::StopDecoding();
    std::lock_guard lock(gMutex);
    if (gState == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (std::exchange(gSubsystemKept, false)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gState = State::NotTried;
    gClaimed.fill(false);
}

int AudioDevice::ClaimSourceChannel() {
    std::lock_guard lock(gMutex);
    for (int i = 0; i < kSourceChannels; ++i)
        if (!gClaimed[i]) {
            gClaimed[i] = true;
            return i;
        }
    return -1;
}

void AudioDevice::ReleaseSourceChannel(int channel) {
    std::lock_guard lock(gMutex);
    if (channel >= 0 && channel < kSourceChannels) {
        gClaimed[channel] = false;
        if (gState == State::Open) Mix_HaltChannel(channel);
    }
}

int AudioDevice::PlayingCount() {
    std::lock_guard lock(gMutex);
    return gState == State::Open ? Mix_Playing(-1) + Mix_PlayingMusic() : 0;
}

}  // namespace lg
