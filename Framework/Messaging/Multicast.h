#pragma once
// A list of handlers called together, in the order they were added. The
// list is immutable and swapped whole, so adding and removing are atomic
// (compare-and-swap) and a call works on the list as it was when it began.
// Handlers whose owner (a scene object or component) is dead are skipped.

#include <atomic>
#include <memory>
#include <vector>

#include "Framework/Core/EventSender.h"

namespace lg {

template <typename A>
class Multicast {
public:
    using Handler = EventHandler<A>;
    using List = std::vector<Handler>;

    /// Adds one registration; a handler added twice is called twice.
    void Add(const Handler& handler) {
        Update([&](List& list) {
            list.push_back(handler);
            return true;
        });
    }
    /// Removes the last registration of the handler; false when it has none.
    bool Remove(const Handler& handler) {
        return Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it == handler) {
                    list.erase(std::next(it).base());
                    return true;
                }
            return false;
        });
    }
    void Clear() { mList.store(nullptr); }

    void Invoke(const A& arg) const {
        std::shared_ptr<const List> list = mList.load();
        if (!list) return;
        for (const Handler& h : *list)
            if (h.OwnerAlive()) h(arg);
    }
    size_t Count() const {
        std::shared_ptr<const List> list = mList.load();
        return list ? list->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

private:
    /// Applies `change` to a copy and swaps it in, again if another thread
    /// got there first. Nothing is swapped when `change` returns false.
    template <typename F>
    bool Update(F&& change) {
        std::shared_ptr<const List> current = mList.load();
        while (true) {
            auto next = std::make_shared<List>(current ? *current : List{});
            if (!change(*next)) return false;
            std::shared_ptr<const List> replacement = std::move(next);
            if (mList.compare_exchange_weak(current, replacement)) return true;
        }
    }

    std::atomic<std::shared_ptr<const List>> mList;
};

}  // namespace lg
