#include "Engine/RenderBackend/ImageLibrary.h"

#include <memory>
#include <mutex>

#include "Engine/Core/Log.h"
#include "Engine/Core/SharedLibrary.h"

namespace lg {

const ImageLibrary* LoadImages(const char* soname) {
    void* library = SharedLibrary::Open(soname);
    if (!library) {
        Log::Error("Sprites: SDL_image cannot be loaded ({}); sprite files are not drawn", SharedLibrary::LastError());
        return nullptr;
    }
    auto api = std::make_unique<ImageLibrary>();
    auto Resolve = [library](const char* name, auto& out) { return SharedLibrary::Resolve(library, name, out); };
    const bool all = Resolve("IMG_Load_RW", api->loadRw) && Resolve("IMG_LoadSizedSVG_RW", api->loadSizedSvgRw) &&
                     Resolve("IMG_SavePNG", api->savePng);
    if (!all) {
        Log::Error("Sprites: SDL_image lacks a function this game needs ({}); sprite files are not drawn",
                   SharedLibrary::LastError());
        return nullptr;
    }
    return api.release();  // kept with the library, for the process's life
}

const ImageLibrary* Images() {
    static std::once_flag once;
    static const ImageLibrary* api = nullptr;
    std::call_once(once, [] { api = LoadImages(kImageSoname); });
    return api;
}

}  // namespace lg
