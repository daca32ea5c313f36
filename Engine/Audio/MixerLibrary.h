#pragma once
// SDL_mixer, loaded at run time rather than linked: Debian's library brings
// some thirty more (FluidSynth, GLib, JACK, PulseAudio, libsndfile, ...),
// about 4 MB of resident pages and 7 ms of mapping before main() for every
// run, also the ones that never sound. The audio device loads it once the
// window shows its first frame, or headless when a sound is first asked
// for (AudioDevice). Only the functions the game calls are resolved; the
// types are the header's own.

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace lg {

struct MixerLibrary {
    decltype(&::Mix_Init) init;
    decltype(&::Mix_Quit) quit;
    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_QuerySpec) querySpec;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_ReserveChannels) reserveChannels;
    decltype(&::Mix_LoadWAV_RW) loadWavRw;
    decltype(&::Mix_LoadMUS) loadMus;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_FreeMusic) freeMusic;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed;
    decltype(&::Mix_PlayMusic) playMusic;
    decltype(&::Mix_Volume) volume;
    decltype(&::Mix_VolumeMusic) volumeMusic;
    decltype(&::Mix_HaltChannel) haltChannel;
    decltype(&::Mix_HaltMusic) haltMusic;
    decltype(&::Mix_Playing) playing;
    decltype(&::Mix_PlayingMusic) playingMusic;
    decltype(&::Mix_SetPostMix) setPostMix;
    decltype(&::Mix_HookMusic) hookMusic;

    /// The file's samples in the device's format (Mix_LoadWAV); null when it does not decode.
    Mix_Chunk* LoadChunk(const char* file) const;
    /// A chunk played once on `channel` (-1: any free one); the channel, or -1.
    int Play(int channel, Mix_Chunk* chunk) const { return playChannelTimed(channel, chunk, 0, -1); }
};

/// A volume of 0 to 1 as the mixer's 0 to MIX_MAX_VOLUME.
inline int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

/// The soname the game loads.
inline constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

/// SDL_mixer, loaded on the first call (from any thread) and kept for the
/// process's life; null, with one error line, when the library or one of
/// its functions is missing: the game then runs silent.
const MixerLibrary* Mixer();

/// Loads `soname` as SDL_mixer, each call anew (Mixer's work; tests load a
/// missing one). Null, with one error line, when it cannot.
const MixerLibrary* LoadMixer(const char* soname);

}  // namespace lg
