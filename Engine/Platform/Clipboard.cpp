/*
 * Routes text either to SDL's clipboard or to a string kept in the process. The choice is made
 * anew at each call, so text kept in memory is not found once the desktop's clipboard is in use.
 */
#include "Engine/Platform/Clipboard.h"

#include <SDL2/SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"

namespace lg {
namespace {

std::string& Kept() {
    static std::string text;
    return text;
}

// SDL's clipboard needs its video subsystem; only a window run has it.
bool UsesDesktop() { return !Application::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    std::string copy(text.substr(0, text.find('\0')));
    if (!UsesDesktop()) {
        Kept() = std::move(copy);
        return true;
    }
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warn("Clipboard: the desktop refused the text ({})", SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (!UsesDesktop()) return Kept();
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated this buffer, so SDL must free it, after the copy is made.
    SDL_free(text);
    return result;
}

void Clipboard::ResetForTests() { Kept().clear(); }

}  // namespace lg
