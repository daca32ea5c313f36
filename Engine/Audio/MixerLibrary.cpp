#include "Engine/Audio/MixerLibrary.h"

#include <memory>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedLibrary.h"

namespace lg {

Mix_Chunk* MixerLibrary::LoadChunk(const char* file) const {
    SDL_RWops* in = SDL_RWFromFile(file, "rb");
    return in ? loadWavRw(in, 1) : nullptr;
}

const MixerLibrary* LoadMixer(const char* soname) {
    void* library = SharedLibrary::Open(soname);
    if (!library) {
        Log::Error("Audio: SDL_mixer cannot be loaded ({}); the game runs silent", SharedLibrary::LastError());
        return nullptr;
    }
    auto api = std::make_unique<MixerLibrary>();
    auto Resolve = [library](const char* name, auto& out) { return SharedLibrary::Resolve(library, name, out); };
    const bool all =
        Resolve("Mix_Init", api->init) && Resolve("Mix_Quit", api->quit) && Resolve("Mix_OpenAudio", api->openAudio) &&
        Resolve("Mix_CloseAudio", api->closeAudio) && Resolve("Mix_QuerySpec", api->querySpec) &&
        Resolve("Mix_AllocateChannels", api->allocateChannels) &&
        Resolve("Mix_ReserveChannels", api->reserveChannels) && Resolve("Mix_LoadWAV_RW", api->loadWavRw) &&
        Resolve("Mix_LoadMUS", api->loadMus) && Resolve("Mix_FreeChunk", api->freeChunk) &&
        Resolve("Mix_FreeMusic", api->freeMusic) && Resolve("Mix_PlayChannelTimed", api->playChannelTimed) &&
        Resolve("Mix_PlayMusic", api->playMusic) && Resolve("Mix_Volume", api->volume) &&
        Resolve("Mix_VolumeMusic", api->volumeMusic) && Resolve("Mix_HaltChannel", api->haltChannel) &&
        Resolve("Mix_HaltMusic", api->haltMusic) && Resolve("Mix_Playing", api->playing) &&
        Resolve("Mix_PlayingMusic", api->playingMusic) && Resolve("Mix_SetPostMix", api->setPostMix) &&
        Resolve("Mix_HookMusic", api->hookMusic);
    if (!all) {
        Log::Error("Audio: SDL_mixer lacks a function this game needs ({}); the game runs silent",
                   SharedLibrary::LastError());
        return nullptr;
    }
    return api.release();  // kept with the library, for the process's life
}

const MixerLibrary* Mixer() {
    static std::once_flag once;
    static const MixerLibrary* api = nullptr;
    std::call_once(once, [] { api = LoadMixer(kMixerSoname); });
    return api;
}

}  // namespace lg
