#pragma once
// The system clipboard's text. In a window it is the desktop's clipboard
// (SDL's); headless it is a text kept in memory, so tests and headless runs
// copy and paste without touching the machine's clipboard.

#include <string>
#include <string_view>

namespace lg {

class Clipboard {
public:
    /// Puts `text` on the clipboard; false (with one warning) when the
    /// desktop refused it. A text with a NUL character ends there.
    static bool SetText(std::string_view text);
    /// The clipboard's text; empty when there is none or it is not text.
    static std::string GetText();
    /// Empties the in-memory clipboard (tests).
    static void ResetForTests();
};

}  // namespace lg
