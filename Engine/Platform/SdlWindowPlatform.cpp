#include <SDL2/SDL.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/DebugPanel/DebugPanel.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/Platform/ComposeCache.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Platform/DeviceInfo.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/SdlInput.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/RenderBackend/SdlRenderDevice.h"

namespace lg {
namespace {

class SdlWindowPlatform : public Platform {
public:
    SdlWindowPlatform(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : mWindow(window),
          mRenderer(renderer),
          mInput(std::make_shared<SdlInput>()),
          mDevice(SdlRenderDevice::ForWindow(renderer, window)),
          mQualityVersion(QualitySettings::Version()),  // the renderer starts as it was made
          mVSync(vsync) {
        Application::SetHeadless(false);
        // The start's loading screen comes from the disk on the next start.
        if (mDevice) mDevice->KeepFirstFrameRasters(DataDirectory::Get() / "cache" / "sprites");
        if (DebugOptions::Enabled()) DebugPanel::Attach(window, renderer);
    }
    ~SdlWindowPlatform() override {
        Application::SetHeadless(true);
        DebugPanel::Detach();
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
            if (e.type == SDL_WINDOWEVENT && LosesOutput(e.window.event)) mOutputLost = true;
            ReportFocus(e);
            if (DebugPanel::HandleEvent(e)) continue;
            mInput->Handle(e, points, pixels);
        }
        return keepRunning;
    }

    void Present() override {
        ApplyQuality();
        SDL_RenderPresent(mRenderer);
    }
    void DrawOverlay() override { DebugPanel::Draw(); }
    bool OverlayShown() const override { return DebugPanel::Attached() && DebugPanel::IsOpen(); }
    void PresentArea(const Rect& area) override {
        // The software renderer draws into the window's own pixels: only the
        // area drawn anew needs to reach the screen.
        if (!DrawsIntoWindow()) return Present();
        ApplyQuality();
        SDL_RenderFlush(mRenderer);
        const SDL_Rect r{int(area.x), int(area.y), int(area.width), int(area.height)};
        SDL_UpdateWindowSurfaceRects(mWindow, &r, 1);
    }
    bool TakeOutputLost() override { return std::exchange(mOutputLost, false); }

    // Keyboard focus of the window on the desktop; the background and back
    // on a phone. Told at the start of the next frame, inside the world.
    static void ReportFocus(const SDL_Event& e) {
        std::optional<bool> focused;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
        if (e.type == SDL_APP_DIDENTERFOREGROUND) focused = true;
        if (e.type == SDL_APP_WILLENTERBACKGROUND) focused = false;
        if (focused) MainThread::Post([f = *focused] { ApplicationFocus::Change(f); });
    }

    WindowSize Size() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        return {w, h};
    }

    std::shared_ptr<InputSource> MakeInputSource() override { return mInput; }
    RenderDevice* Device() override { return mDevice.get(); }

private:
    /// Vertical sync follows the quality settings; SDL waits for every
    /// display refresh or for none, so any count above 0 waits.
    void ApplyQuality() {
        const uint64_t version = QualitySettings::Version();
        if (version == mQualityVersion) return;
        mQualityVersion = version;
        const bool vsync = QualitySettings::Current().vSyncCount > 0;
        if (vsync != mVSync && SDL_RenderSetVSync(mRenderer, vsync ? 1 : 0) == 0) mVSync = vsync;
    }

    SDL_Window* mWindow;
    SDL_Renderer* mRenderer;
    std::shared_ptr<SdlInput> mInput;
    std::unique_ptr<SdlRenderDevice> mDevice;
    uint64_t mQualityVersion = 0;
    bool mVSync = true;  // as the renderer was asked for
    bool mOutputLost = true;

    bool DrawsIntoWindow() const {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(mRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
               SDL_GetWindowSurface(mWindow) != nullptr && !SDL_GetRenderTarget(mRenderer);
    }

    static bool LosesOutput(Uint8 event) {
        return event == SDL_WINDOWEVENT_EXPOSED || event == SDL_WINDOWEVENT_SHOWN ||
               event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SIZE_CHANGED;
    }
};

/// Whether GL could draw on a graphics device. Without one (no DRI device
/// on Linux), GL is a software rasteriser: it takes about a tenth of a
/// second to start and some 90 MB of code and buffers, and draws these 2D
/// frames no faster than SDL's own software renderer, which headless runs
/// and screenshots already use.
bool HasGraphicsDevice() {
#ifdef __linux__
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool software) {
    SDL_Renderer* renderer = nullptr;
    if (!software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace

std::unique_ptr<Platform> CreateWindowPlatform(const std::string& title, std::string& error) {
    // A renderer asked for by name (SDL_RENDER_DRIVER) is SDL's to choose.
    const bool software = !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !HasGraphicsDevice();
    // The software renderer draws into the window's own pixels, not
    // through a GL texture (SDL_FRAMEBUFFER_ACCELERATION still decides).
    if (software) SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    {
        // X11's input method reads its compose table from the cache there (ComposeCache.h).
        const ComposeCacheScope compose(DataDirectory::Get() / "cache" / "compose");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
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
    SDL_Renderer* renderer = CreateRenderer(window, software);
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) Device::SetRendererName(info.name);
    return std::make_unique<SdlWindowPlatform>(window, renderer, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
}

}  // namespace lg
