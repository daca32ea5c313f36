/*
 * Routes messages by text key through a map of handler lists. Only adding creates an entry;
 * sending, removing and counting leave an unknown type absent.
 */
#include "Framework/Messaging/MessageCenter.h"

namespace lg {

void MessageCenter::AddMsgListener(const std::string& messageType, const DelMessageDelivery& handler) {
    _dicMesage[messageType].Add(handler);
}

void MessageCenter::RemoveMsgListener(const std::string& messageType, const DelMessageDelivery& handler) {
    auto it = _dicMesage.find(messageType);
    if (it != _dicMesage.end()) it->second.Remove(handler);
}

void MessageCenter::SendMessage(const std::string& messageType, const KeyValuesUpdate& kv) {
    auto it = _dicMesage.find(messageType);
    // Invoke walks the list as it stood at the start, so a listener added by a handler first hears
    // the next send.
    if (it != _dicMesage.end()) it->second.Invoke(kv);
}

void MessageCenter::ClearAllMsgListener() { _dicMesage.clear(); }

size_t MessageCenter::ListenerCount(const std::string& messageType) {
    auto it = _dicMesage.find(messageType);
    return it == _dicMesage.end() ? 0 : it->second.Count();
}

}  // namespace lg
