#include <SDL2/SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Render/SdlRenderDevice.h"

namespace lg {
namespace {

class SdlWindowPlatform : public Platform {
public:
    SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer)
        : mWindow(window),
          mRenderer(renderer),
          mInput(std::make_shared<SdlInput>()),
          mDevice(std::make_unique<SdlRenderDevice>(renderer)) {}
    ~SdlWindowPlatform() override {
        mDevice.reset();  // its textures belong to the renderer
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        if (mWindow) SDL_DestroyWindow(mWindow);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool IsHeadless() const override { return false; }

    bool PumpEvents() override {
        SDL_Event e;
        bool keepRunning = true;
        WindowSize pixels = Size();
        WindowSize points;
        SDL_GetWindowSize(mWindow, &points.width, &points.height);
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) keepRunning = false;
            mInput->Handle(e, points, pixels);
        }
        return keepRunning;
    }

    void Present() override { SDL_RenderPresent(mRenderer); }

    WindowSize Size() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        return {w, h};
    }

    std::shared_ptr<InputSource> MakeInputSource() override { return mInput; }
    RenderDevice* Device() override { return mDevice.get(); }

private:
    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    std::shared_ptr<SdlInput> mInput;
    std::unique_ptr<SdlRenderDevice> mDevice;
};

}  // namespace

std::unique_ptr<Platform> CreateWindowPlatform(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Half the design resolution fits most desktop screens; the window scales.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kDesignResolution.width / 2, kDesignResolution.height / 2,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindowPlatform>(window, renderer);
}

}  // namespace lg
