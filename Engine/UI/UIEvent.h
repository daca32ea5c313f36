#pragma once
// An event of a UI control (a click, a value change, the end of an edit).
// It holds two kinds of listeners, kept apart:
//   - calls bound in the template (a BoundEvent), part of the screen's data;
//   - listeners added in code, which RemoveAllListeners clears.
// Clearing the code listeners never removes the template's calls. On Invoke
// the template's calls run first, then the code listeners in the order they
// were added. A listener removed while the event runs is not called.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Template/BoundEvent.h"
#include "Engine/Template/FieldCodec.h"

namespace lg {

using ListenerId = uint32_t;

template <typename... A>
class UIEvent {
public:
    using Fn = std::function<void(A...)>;

    ListenerId AddListener(Fn fn) {
        auto entry = std::make_shared<Entry>(Entry{++mNextId, std::move(fn), false});
        mListeners.push_back(entry);
        return entry->id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(mListeners, [id](const auto& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    /// Removes every listener added in code; the template's calls stay.
    void RemoveAllListeners() {
        for (auto& e : mListeners) e->removed = true;
        mListeners.clear();
    }
    size_t ListenerCount() const { return mListeners.size(); }

    BoundEvent& Bound() { return mBound; }
    const BoundEvent& Bound() const { return mBound; }

    void Invoke(A... args) const {
        mBound.Invoke();
        const auto snapshot = mListeners;
        for (const auto& e : snapshot)
            if (!e->removed) e->fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        bool removed;
    };
    BoundEvent mBound;
    std::vector<std::shared_ptr<Entry>> mListeners;
    ListenerId mNextId = 0;
};

/// In a template a UI event is written like any bound event.
template <typename... A>
struct FieldCodec<UIEvent<A...>, void> {
    static void Read(const Json& j, UIEvent<A...>& out, LoadContext& ctx) {
        FieldCodec<BoundEvent>::Read(j, out.Bound(), ctx);
    }
};

}  // namespace lg
