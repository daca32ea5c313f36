#include "Engine/Audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include "Engine/Audio/AudioDevice.h"

namespace lg {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file,
                                               const std::string& resourcePath, std::string& error) {
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->mPath = resourcePath;
    clip->mName = file.stem().string();
    if (AudioDevice::Open()) {
        clip->mChunk = Mix_LoadWAV(file.string().c_str());
        if (!clip->mChunk) {
            error = resourcePath + ": not a playable sound (" + Mix_GetError() + ")";
            return nullptr;
        }
    }
    return clip;
}

AudioClip::~AudioClip() {
    // Safe after the device closed: the mixer then has no channel to halt.
    if (mChunk) Mix_FreeChunk(mChunk);
}

}  // namespace lg
