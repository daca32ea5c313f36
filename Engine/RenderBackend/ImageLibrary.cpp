#include "Engine/RenderBackend/ImageLibrary.h"

#include <mutex>

#include "Engine/Core/SharedLibrary.h"

namespace lg {

const ImageLibrary* LoadImages(const char* soname) {
    return SharedLibrary::LoadTable<ImageLibrary>(
        soname, "Sprites: SDL_image", "sprite files are not drawn", [](auto Resolve, ImageLibrary& api) {
            return Resolve("IMG_Load_RW", api.loadRw) && Resolve("IMG_LoadSizedSVG_RW", api.loadSizedSvgRw) &&
                   Resolve("IMG_SavePNG", api.savePng);
        });
}

const ImageLibrary* Images() {
    static std::once_flag once;
    static const ImageLibrary* api = nullptr;
    std::call_once(once, [] { api = LoadImages(kImageSoname); });
    return api;
}

}  // namespace lg
