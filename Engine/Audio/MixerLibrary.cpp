/*
 * Opens SDL_mixer by name at run time and fills one table of its functions, which audio code
 * reaches through Mixer().
 */
#include "Engine/Audio/MixerLibrary.h"

#include "Engine/Core/SharedLibrary.h"

namespace lg {

Mix_Chunk* MixerLibrary::LoadChunk(const char* file) const {
    SDL_RWops* in = SDL_RWFromFile(file, "rb");
    // The 1 hands the stream over to the mixer, which closes it whether or not the sound decodes;
    // a file that does not open gives null here.
    return in ? loadWavRw(in, 1) : nullptr;
}

const MixerLibrary* LoadMixer(const char* soname) {
    return SharedLibrary::LoadTable<MixerLibrary>(
        soname, "Audio: SDL_mixer", "the game runs silent", [](auto Resolve, MixerLibrary& api) {
            // The chain stops at the first name that does not resolve, so a single missing
            // function fails the whole table.
            return Resolve("Mix_Init", api.init) && Resolve("Mix_Quit", api.quit) && Resolve("Mix_OpenAudio", api.openAudio) &&
                   Resolve("Mix_CloseAudio", api.closeAudio) && Resolve("Mix_QuerySpec", api.querySpec) &&
                   Resolve("Mix_AllocateChannels", api.allocateChannels) &&
                   Resolve("Mix_ReserveChannels", api.reserveChannels) && Resolve("Mix_LoadWAV_RW", api.loadWavRw) &&
                   Resolve("Mix_LoadMUS", api.loadMus) && Resolve("Mix_FreeChunk", api.freeChunk) &&
                   Resolve("Mix_FreeMusic", api.freeMusic) && Resolve("Mix_PlayChannelTimed", api.playChannelTimed) &&
                   Resolve("Mix_PlayMusic", api.playMusic) && Resolve("Mix_Volume", api.volume) &&
                   Resolve("Mix_VolumeMusic", api.volumeMusic) && Resolve("Mix_HaltChannel", api.haltChannel) &&
                   Resolve("Mix_HaltMusic", api.haltMusic) && Resolve("Mix_Playing", api.playing) &&
                   Resolve("Mix_PlayingMusic", api.playingMusic) && Resolve("Mix_SetPostMix", api.setPostMix) &&
                   Resolve("Mix_HookMusic", api.hookMusic);
        });
}

// A failed load is kept as null too, so later calls do not try again.
const MixerLibrary* Mixer() {
    // Loaded by the first caller, whatever its thread; the others wait for it.
    static const MixerLibrary* const api = LoadMixer(kMixerSoname);
    return api;
}

}  // namespace lg
