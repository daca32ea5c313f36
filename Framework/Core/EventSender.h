#pragma once
// A table of handlers by key. Handlers run synchronously in registration
// order. A send works on the list as it was when the send began: handlers
// added or removed meanwhile take effect from the next send. A handler whose
// owner (a scene object or component) is dead is never called, and its
// registration is dropped.

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Object.h"

namespace lg {

/// A handler bound to an owner and a member function. Two handlers are equal
/// when both their owner and their member function are the same.
template <typename A>
class EventHandler {
public:
    using Fn = std::function<void(const A&)>;

    template <typename O>
    static EventHandler Bind(O* owner, void (O::*method)(const A&)) {
        EventHandler h;
        h.mOwner = owner;
        static_assert(sizeof(method) <= sizeof(h.mMethod));
        std::memcpy(h.mMethod.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, O>) h.mLife = owner->Life();
        h.mFn = [owner, method](const A& arg) { (owner->*method)(arg); };
        return h;
    }
    /// A handler without an owner object; `identity` makes it removable.
    static EventHandler Function(const void* identity, Fn fn) {
        EventHandler h;
        h.mOwner = identity;
        h.mFn = std::move(fn);
        return h;
    }

    bool operator==(const EventHandler& o) const { return mOwner == o.mOwner && mMethod == o.mMethod; }
    bool OwnerAlive() const { return !mLife || mLife->object != nullptr; }
    void operator()(const A& arg) const { mFn(arg); }

private:
    const void* mOwner = nullptr;
    std::array<unsigned char, 16> mMethod{};
    std::shared_ptr<LifeBlock> mLife;  // set when the owner is an engine object
    Fn mFn;
};

template <typename K, typename A>
class EventSender {
public:
    using Handler = EventHandler<A>;

    void AddListener(const K& eventType, const Handler& eventHandler) {
        dict[eventType].push_back(eventHandler);
    }

    void RemoveListener(const K& eventType, const Handler& eventHandler) {
        auto it = dict.find(eventType);
        if (it == dict.end()) return;
        std::erase(it->second, eventHandler);
        if (it->second.empty()) dict.erase(it);
    }

    void SendMessage(const K& eventType, const A& eventArg) {
        auto it = dict.find(eventType);
        if (it == dict.end()) return;
        const std::vector<Handler> snapshot = it->second;
        bool sawDead = false;
        for (const Handler& h : snapshot) {
            if (!h.OwnerAlive()) {
                sawDead = true;
                continue;
            }
            h(eventArg);
        }
        if (sawDead) Purge(eventType);
    }

    bool HasListener(const K& eventType) {
        Purge(eventType);
        return dict.count(eventType) != 0;
    }

    void Clear() { dict.clear(); }

private:
    void Purge(const K& eventType) {
        auto it = dict.find(eventType);
        if (it == dict.end()) return;
        std::erase_if(it->second, [](const Handler& h) { return !h.OwnerAlive(); });
        if (it->second.empty()) dict.erase(it);
    }

    std::map<K, std::vector<Handler>> dict;
};

}  // namespace lg
