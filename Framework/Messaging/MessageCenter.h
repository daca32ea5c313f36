#pragma once
// A message bus keyed by text, beside the enumeration-keyed EventUtil; the
// screens send and receive on it. Handlers run in registration order.
//
//   MessageCenter::AddMsgListener("Shop", this, &UIShop::OnShopMessage);
//   MessageCenter::SendMessage("Shop", KeyValuesUpdate("price", 30));

#include <map>
#include <string>

#include "Framework/Messaging/KeyValuesUpdate.h"
#include "Framework/Messaging/Multicast.h"

namespace lg {

using DelMessageDelivery = EventHandler<KeyValuesUpdate>;

class MessageCenter {
public:
    /// Registers the handler once more for the type.
    static void AddMsgListener(const std::string& messageType, const DelMessageDelivery& handler);
    template <typename O>
    static void AddMsgListener(const std::string& messageType, O* owner,
                               void (O::*method)(const KeyValuesUpdate&)) {
        AddMsgListener(messageType, DelMessageDelivery::Bind(owner, method));
    }
    /// Removes the handler's last registration for the type.
    static void RemoveMsgListener(const std::string& messageType, const DelMessageDelivery& handler);
    template <typename O>
    static void RemoveMsgListener(const std::string& messageType, O* owner,
                                  void (O::*method)(const KeyValuesUpdate&)) {
        RemoveMsgListener(messageType, DelMessageDelivery::Bind(owner, method));
    }
    static void SendMessage(const std::string& messageType, const KeyValuesUpdate& kv);
    static void ClearAllMsgListener();

    /// Registrations for the type.
    static size_t ListenerCount(const std::string& messageType);

private:
    // An entry stays when its last handler is removed.
    static inline std::map<std::string, Multicast<KeyValuesUpdate>> _dicMesage;
};

}  // namespace lg
