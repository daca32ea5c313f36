#pragma once
// Counts the game events a test cares about and keeps their payloads, in the
// order they came. Listens from construction to destruction.
//
//   EventTally tally({GameEventID::GameWin, GameEventID::GameFail});
//   ...
//   EXPECT_EQ(tally.Count(GameEventID::GameFail), 1);

#include <initializer_list>
#include <utility>
#include <vector>

#include "Framework/Core/EventUtil.h"

namespace lg::test {

class EventTally {
public:
    explicit EventTally(std::initializer_list<GameEventID> ids) : mIds(ids) {
        for (GameEventID id : mIds)
            EventUtil::AddListener(id, EventHandlerFn::Function(this, [this, id](const EventArg& arg) {
                                       mSeen.emplace_back(id, arg);
                                   }));
    }
    ~EventTally() {
        for (GameEventID id : mIds) EventUtil::RemoveListener(id, EventHandlerFn::Function(this, nullptr));
    }
    EventTally(const EventTally&) = delete;
    EventTally& operator=(const EventTally&) = delete;

    int Count(GameEventID id) const {
        int n = 0;
        for (const auto& [seen, arg] : mSeen) n += seen == id;
        return n;
    }
    /// Every event seen, in order.
    const std::vector<std::pair<GameEventID, EventArg>>& Seen() const { return mSeen; }
    /// The payload of the last `id` event (empty when none came).
    EventArg Last(GameEventID id) const {
        for (auto it = mSeen.rbegin(); it != mSeen.rend(); ++it)
            if (it->first == id) return it->second;
        return {};
    }
    void Reset() { mSeen.clear(); }

private:
    std::vector<GameEventID> mIds;
    std::vector<std::pair<GameEventID, EventArg>> mSeen;
};

}  // namespace lg::test
