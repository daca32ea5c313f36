#include "Engine/Audio/AudioDevice.h"

#include <SDL2/SDL.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <pthread.h>
#include <sched.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/MixerLibrary.h"
#include "Engine/Audio/MusicPlayer.h"
#include "Engine/Core/Log.h"

namespace lg {
namespace {

enum class State { NotTried, Opening, Open, Silent };

std::mutex gMutex;
std::atomic<State> gState{State::NotTried};
/// SDL's audio kept up though the mixer found no device (see OpenNow).
bool gSubsystemKept = false;
std::array<bool, AudioDevice::kSourceChannels> gClaimed{};

/// The background opening: its thread, and a stop asked for before it
/// got to the device (the process leaves, or a test closes the device).
struct Opener {
    std::mutex joinMutex;
    std::thread thread;
    std::atomic<bool> cancelled{false};
    ~Opener() { Join(true); }
    /// Waits for the thread (main thread); `cancel` asks it to stop short of the device.
    void Join(bool cancel) {
        if (cancel) cancelled = true;
        std::lock_guard lock(joinMutex);
        if (thread.joinable()) thread.join();
        cancelled = false;
    }
};
Opener gOpener;

void SetPolicy(int policy) {
    sched_param none{};
    pthread_setschedparam(pthread_self(), policy, &none);
}

State TryOpen(bool background) {
    // The libraries in the core's idle time only: frames come first.
    if (background) SetPolicy(SCHED_IDLE);
    const MixerLibrary* mix = Mixer();
    // SDL's audio thread inherits this thread's policy: it must not be idle-only.
    if (background) SetPolicy(SCHED_OTHER);
    if (background && gOpener.cancelled) return State::NotTried;
    if (!mix) return State::Silent;  // LoadMixer said why
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("No audio device ({}); the game runs silent", SDL_GetError());
        return State::Silent;
    }
    if (mix->openAudio(AudioDevice::kRate, MIX_DEFAULT_FORMAT, AudioDevice::kChannels, AudioDevice::kBufferFrames) !=
        0) {
        Log::Warn("No audio device ({}); the game runs silent", SDL_GetError());
        // Not shut down here: with ALSA and no sound card, that waits for
        // SDL's device-watching thread to wake (up to 0.1 s). Close does it.
        std::lock_guard lock(gMutex);
        gSubsystemKept = true;
        return State::Silent;
    }
    mix->init(MIX_INIT_OGG);
    mix->allocateChannels(AudioDevice::kTotalChannels);
    mix->reserveChannels(AudioDevice::kSourceChannels);  // one-shots never take a source's channel
    return State::Open;
}

/// Loads SDL_mixer and opens the device (state Opening until it is done).
void OpenNow(bool background) {
    const State state = TryOpen(background);
    gState = state;
    if (state != State::Open) return;
    MusicPlayer::Attach();
    AudioClip::DeviceOpened();
}

/// Starts the opening if it was not tried; false when it was.
bool Begin() {
    State expected = State::NotTried;
    return gState.compare_exchange_strong(expected, State::Opening);
}

}  // namespace

bool AudioDevice::Open() {
    if (Begin())
        OpenNow(false);
    else
        gOpener.Join(false);  // the background opening, if one runs, ends first
    if (gState == State::NotTried) return Open();  // it was cancelled by a Close
    return gState == State::Open;
}

void AudioDevice::OpenInBackground() {
    if (!Begin()) return;
    std::lock_guard lock(gOpener.joinMutex);
    if (gOpener.thread.joinable()) gOpener.thread.join();  // an earlier one, long done
    gOpener.thread = std::thread([] {
        OpenNow(true);
        SDL_TLSCleanup();  // SDL's error text of this thread, which SDL did not start
    });
}

bool AudioDevice::IsOpen() { return gState == State::Open; }

bool AudioDevice::IsSilent() { return gState == State::Silent; }

bool AudioDevice::IsOpening() { return gState == State::Opening; }

void AudioDevice::FinishOpening() { gOpener.Join(true); }

void AudioDevice::Close() {
    gOpener.Join(true);
    // No clip may be decoding while the mixer goes.
    AudioClip::StopDecoding();
    std::lock_guard lock(gMutex);
    if (gState == State::Open) {
        const MixerLibrary& mix = *Mixer();
        MusicPlayer::Detach();
        mix.haltChannel(-1);
        mix.closeAudio();
        mix.quit();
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
        if (gState == State::Open) Mixer()->haltChannel(channel);
    }
}

int AudioDevice::PlayingCount() {
    if (!IsOpen()) return 0;
    return Mixer()->playing(-1) + (MusicPlayer::IsPlaying() ? 1 : 0);
}

}  // namespace lg
