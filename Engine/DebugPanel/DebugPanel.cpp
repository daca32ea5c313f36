/*
 * Draws the registered debug options with Dear ImGui and passes changes back through their
 * callbacks. One static state holds the context, cached values and last drawn rectangles. Attach
 * must succeed before events or drawing have an effect. Draw refreshes the cache when it is stale,
 * then each control edits its cached value, calls the setter and marks the cache stale for the
 * next frame. Detach returns everything to the initial state.
 */
#include "Engine/DebugPanel/DebugPanel.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>

#include <filesystem>
#include <map>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/DebugPanel/DebugOptions.h"

namespace lg {
namespace {

// Option labels may be Chinese: a CJK face, with only the glyphs the
// labels use, keeps the font atlas small and quick to build.
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// Index of the face inside the .ttc collection, which packs several fonts in one file.
constexpr int kCjkSimplifiedFace = 2;
constexpr float kFontSize = 16.0f;
// Must stay the key that kToggleKeyName names, since that text is what the log and the panel show.
constexpr SDL_Keycode kToggleKey = SDLK_F1;

struct PanelState {
    ImGuiContext* context = nullptr;
    SDL_Window* window = nullptr;
    bool open = false;
    bool stale = true;  // values to be read again
    std::vector<ImWchar> glyphs;  // kept until the font atlas is built
    std::map<std::string, bool> flags;
    std::map<std::string, int> numbers;
    std::map<std::string, Rect> rects;
};

PanelState& State() {
    static PanelState state;
    return state;
}

// Runs once per Attach, so only labels registered by then add their characters to the atlas;
// options with other characters should be registered earlier.
void LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    PanelState& s = State();
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (const DebugOption& o : DebugOptions::All()) builder.AddText(o.label.c_str());
    ImVector<ImWchar> ranges;
    builder.BuildRanges(&ranges);
    // ImGui keeps the pointer to these ranges until it builds the atlas, which happens after this
    // function returns, so they are copied out of the local vector.
    s.glyphs.assign(ranges.begin(), ranges.end());
    // With an error code the check does not throw; a path that cannot be examined counts as absent
    // and leads to the default font.
    std::error_code ec;
    if (std::filesystem::exists(kCjkFont, ec)) {
        ImFontConfig config;
        config.FontNo = kCjkSimplifiedFace;
        if (io.Fonts->AddFontFromFileTTF(kCjkFont, kFontSize, &config, s.glyphs.data())) return;
    }
    Log::Warn("Debug panel: no CJK font at {}; labels outside Latin show as '?'", kCjkFont);
    io.Fonts->AddFontDefault();
}

Rect ItemRect() {
    ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Options without a getter are skipped and keep whatever the cache holds, at first false or 0.
void ReadValues() {
    PanelState& s = State();
    for (const DebugOption& o : DebugOptions::All()) {
        if (o.kind == DebugOption::Kind::Flag && o.getFlag) s.flags[o.label] = o.getFlag();
        if (o.kind == DebugOption::Kind::Number && o.getNumber) s.numbers[o.label] = o.getNumber();
    }
    s.stale = false;
}

void DrawOption(const DebugOption& o) {
    PanelState& s = State();
    // Every number option uses the same "##value", " - " and " + " names; the label on the ID
    // stack keeps their ImGui IDs apart.
    ImGui::PushID(o.label.c_str());
    switch (o.kind) {
        case DebugOption::Kind::Flag: {
            // A reference into the map, so the checkbox edits the cache directly and the edit
            // survives until the next read.
            bool& value = s.flags[o.label];
            if (ImGui::Checkbox(o.label.c_str(), &value) && o.setFlag) {
                o.setFlag(value);
                // The setter may store something else or affect other options, so all values are
                // read again before the next drawing.
                s.stale = true;
            }
            s.rects[o.label] = ItemRect();
            break;
        }
        case DebugOption::Kind::Number: {
            int& value = s.numbers[o.label];
            ImGui::TextUnformatted(o.label.c_str());
            // ItemRect describes the item submitted last, so it must be called right after the
            // control it records. A number "Speed" leaves three entries: "Speed", "Speed -" and
            // "Speed +".
            s.rects[o.label] = ItemRect();
            ImGui::SetNextItemWidth(ImGui::GetFontSize() * 5);
            // Applied on Enter, not at each digit typed.
            bool apply = ImGui::InputInt("##value", &value, 0, 0, ImGuiInputTextFlags_EnterReturnsTrue);
            ImGui::SameLine();
            // The field's own steppers are off (step 0); these separate buttons have rectangles of
            // their own to record. From 5, one click makes the cached value 4 and passes 4 to the
            // setter at once.
            if (ImGui::Button(" - ")) {
                --value;
                apply = true;
            }
            s.rects[o.label + " -"] = ItemRect();
            ImGui::SameLine();
            if (ImGui::Button(" + ")) {
                ++value;
                apply = true;
            }
            s.rects[o.label + " +"] = ItemRect();
            if (apply && o.setNumber) {
                o.setNumber(value);
                s.stale = true;
            }
            break;
        }
        case DebugOption::Kind::Button:
            if (ImGui::Button(o.label.c_str()) && o.press) {
                o.press();
                s.stale = true;
            }
            s.rects[o.label] = ItemRect();
            break;
    }
    ImGui::PopID();
}

}  // namespace

bool DebugPanel::Attach(SDL_Window* window, SDL_Renderer* renderer) {
    PanelState& s = State();
    // Already attached: the call succeeds without change, even for another window, until Detach.
    if (s.context) return true;
    if (!window || !renderer) return false;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    LoadFont();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window) || !ImGui_ImplSDLRenderer_Init(renderer)) {
        Log::Warn("Debug panel: cannot start on this renderer");
        // Clearing the pointer as well keeps Attached() false and lets a later call try again.
        ImGui::DestroyContext(s.context);
        s.context = nullptr;
        return false;
    }
    s.window = window;
    s.stale = true;
    Log::Info("Debug panel: {} opens it", kToggleKeyName);
    return true;
}

void DebugPanel::Detach() {
    PanelState& s = State();
    if (!s.context) return;
    // The backends keep their data in the context, so they shut down before it is destroyed.
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(s.context);
    // Comes after the context is gone, as its font atlas may still point at the glyph ranges. It
    // also closes the panel and forgets the rectangles.
    s = PanelState{};
}

bool DebugPanel::Attached() { return State().context != nullptr; }
bool DebugPanel::IsOpen() { return State().open; }

void DebugPanel::SetOpen(bool open) {
    PanelState& s = State();
    // Only a change from closed to open asks for a new read; opening an open panel does not.
    if (open && !s.open) s.stale = true;
    s.open = open;
}

bool DebugPanel::HandleEvent(const SDL_Event& e) {
    PanelState& s = State();
    if (!s.context) return false;
    // Key repeats are left out, or holding the key would flip the panel open and closed.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == kToggleKey && !e.key.repeat) {
        SetOpen(!s.open);
        return true;
    }
    // ImGui hears events while the panel is closed too, so its view of the mouse and keys is
    // current when it opens.
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (!s.open) return false;
    // The capture flags are set by ImGui::NewFrame, so the answer reflects the last frame drawn,
    // not this event.
    const ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DebugPanel::Draw() {
    PanelState& s = State();
    if (!s.context || !s.open) return;
    if (s.stale) ReadValues();
    // Both backends go before ImGui::NewFrame, which uses the display size, time and input they
    // supply.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.92f);
    // ImGui clears this when the title bar's close box is clicked; the panel's own flag follows
    // after the window is finished.
    bool open = true;
    if (ImGui::Begin(kTitle, &open, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
        for (const DebugOption& o : DebugOptions::All()) DrawOption(o);
        ImGui::TextDisabled("%s: close", kToggleKeyName);
    }
    // Needed even when Begin returns false for a collapsed window; ImGui requires the pair to
    // match.
    ImGui::End();
    if (!open) s.open = false;
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// Rectangles outlive closing the panel, so a result does not prove that the control is visible
// now; a name not drawn since Attach gives nullopt.
std::optional<Rect> DebugPanel::ControlRect(const std::string& name) {
    const auto& rects = State().rects;
    auto it = rects.find(name);
    if (it == rects.end()) return std::nullopt;
    return it->second;
}

}  // namespace lg
