#pragma once
// The options the debug panel shows: a flag as a switch, a whole number as
// a number field, an action as a button, each under its label. The layers
// above register their options here; the panel (DebugPanel) draws them over
// the game window. Whether the panel exists in this run: on in debug
// builds, and in a release build when the command line asks for it.

#include <functional>
#include <string>
#include <vector>

namespace lg {

struct DebugOption {
    enum class Kind { Flag, Number, Button };
    Kind kind = Kind::Button;
    std::string label;
    std::function<bool()> getFlag;
    std::function<void(bool)> setFlag;
    std::function<int()> getNumber;
    std::function<void(int)> setNumber;
    std::function<void()> press;
};

class DebugOptions {
public:
    static void AddFlag(std::string label, std::function<bool()> get, std::function<void(bool)> set);
    static void AddNumber(std::string label, std::function<int()> get, std::function<void(int)> set);
    static void AddButton(std::string label, std::function<void()> press);
    static const std::vector<DebugOption>& All();
    /// The option with this label, or null.
    static const DebugOption* Find(const std::string& label);
    static void Clear();

    /// The panel is part of this run.
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace lg
