/*
 * Registers on construction and unregisters on destruction under the object's own address, so
 * payloads sent in between land in one vector in arrival order; copying is deleted because the
 * handler captures this.
 */
#pragma once
// Collects the balance changes (UIEventID::Coin payloads) while it lives.

#include <cstdint>
#include <vector>

#include "Framework/Core/EventUtil.h"

namespace lg::test {

class CoinTally {
public:
    CoinTally() {
        EventUtil::AddListener(UIEventID::Coin, EventHandlerFn::Function(this, [this](const EventArg& arg) {
                                   changes.push_back(EventArgAs<int32_t>(arg));
                               }));
    }
    ~CoinTally() { EventUtil::RemoveListener(UIEventID::Coin, EventHandlerFn::Function(this, nullptr)); }
    CoinTally(const CoinTally&) = delete;
    CoinTally& operator=(const CoinTally&) = delete;

    std::vector<int32_t> changes;
};

}  // namespace lg::test
