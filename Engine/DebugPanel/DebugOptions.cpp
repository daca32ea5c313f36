/*
 * Keeps one process-wide list of debug options, in the order their labels were first registered.
 * The three registering functions fill in only the callbacks of their own kind and pass the record
 * to one helper, which replaces or appends it. Readers get the list itself, not a copy.
 */
#include "Engine/DebugPanel/DebugOptions.h"

#include <utility>

namespace lg {
namespace {

// A function-local static exists from its first use, so options can be registered even during
// static initialization.
std::vector<DebugOption>& Options() {
    static std::vector<DebugOption> options;
    return options;
}

#ifdef NDEBUG
bool gEnabled = false;
#else
bool gEnabled = true;
#endif

void Add(DebugOption option) {
    // One option per label: registering again replaces it.
    for (DebugOption& o : Options())
        if (o.label == option.label) {
            // Assigned in place, so the option keeps its position in the list.
            o = std::move(option);
            return;
        }
    Options().push_back(std::move(option));
}

}  // namespace

void DebugOptions::AddFlag(std::string label, std::function<bool()> get, std::function<void(bool)> set) {
    DebugOption o;
    o.kind = DebugOption::Kind::Flag;
    o.label = std::move(label);
    o.getFlag = std::move(get);
    o.setFlag = std::move(set);
    Add(std::move(o));
}

void DebugOptions::AddNumber(std::string label, std::function<int()> get, std::function<void(int)> set) {
    DebugOption o;
    o.kind = DebugOption::Kind::Number;
    o.label = std::move(label);
    o.getNumber = std::move(get);
    o.setNumber = std::move(set);
    Add(std::move(o));
}

void DebugOptions::AddButton(std::string label, std::function<void()> press) {
    DebugOption o;
    o.kind = DebugOption::Kind::Button;
    o.label = std::move(label);
    o.press = std::move(press);
    Add(std::move(o));
}

const std::vector<DebugOption>& DebugOptions::All() { return Options(); }

// The pointer leads into the list: registering a new label may move the options, and Clear
// destroys them.
const DebugOption* DebugOptions::Find(const std::string& label) {
    for (const DebugOption& o : Options())
        if (o.label == label) return &o;
    return nullptr;
}

void DebugOptions::Clear() { Options().clear(); }
bool DebugOptions::Enabled() { return gEnabled; }
void DebugOptions::SetEnabled(bool enabled) { gEnabled = enabled; }

}  // namespace lg
