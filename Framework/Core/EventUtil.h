#pragma once
// The game-wide event bus, keyed by enumeration values (GameEventID,
// UIEventID). A value of one enumeration never reaches a listener of another,
// even with the same number. The payload is one optional value:
//   none            empty std::any
//   a text          std::string
//   a number        int32_t
//   a switch        bool
//   a record        the record type (SkinShowInfo)
//
//   EventUtil::AddListener(GameEventID::EndDraw, this, &UIGame::OnEndDraw);
//   EventUtil::SendMessage(GameEventID::EndDraw);
//   void UIGame::OnEndDraw(const EventArg&) { ... }

#include <any>
#include <string>

#include "Engine/Core/EnumKey.h"
#include "Framework/Core/EventSender.h"
#include "Framework/Core/GameEventID.h"

namespace lg {

using EventArg = std::any;
using EventHandlerFn = EventHandler<EventArg>;

/// The payload as T, or `fallback` when it is empty or of another type.
template <typename T>
T EventArgAs(const EventArg& arg, T fallback = T{}) {
    if (const T* v = std::any_cast<T>(&arg)) return *v;
    return fallback;
}

class EventUtil {
public:
    static EventSender<EnumKey, EventArg>& Sender();

    template <typename E, typename O>
    static void AddListener(E eventType, O* owner, void (O::*method)(const EventArg&)) {
        Sender().AddListener(EnumKey::Of(eventType), EventHandlerFn::Bind(owner, method));
    }
    template <typename E, typename O>
    static void RemoveListener(E eventType, O* owner, void (O::*method)(const EventArg&)) {
        Sender().RemoveListener(EnumKey::Of(eventType), EventHandlerFn::Bind(owner, method));
    }
    template <typename E>
    static void AddListener(E eventType, const EventHandlerFn& handler) {
        Sender().AddListener(EnumKey::Of(eventType), handler);
    }
    template <typename E>
    static void RemoveListener(E eventType, const EventHandlerFn& handler) {
        Sender().RemoveListener(EnumKey::Of(eventType), handler);
    }
    template <typename E>
    static void SendMessage(E eventType) {
        Sender().SendMessage(EnumKey::Of(eventType), EventArg{});
    }
    template <typename E>
    static void SendMessage(E eventType, const EventArg& eventArg) {
        Sender().SendMessage(EnumKey::Of(eventType), eventArg);
    }
    template <typename E>
    static bool HasListener(E eventType) {
        return Sender().HasListener(EnumKey::Of(eventType));
    }
    static void Clear() { Sender().Clear(); }
};

}  // namespace lg
