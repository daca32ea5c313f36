#pragma once
// Faults the local reward service can be told to make, for tests and for
// trying the game against a misbehaving service.

#include <optional>
#include <string>

namespace lg::reward {

struct RewardFaults {
    /// Only requests to this API name are affected; empty: every request.
    std::string api;
    /// Waits this long before answering.
    int delayMs = 0;
    /// Answers with this HTTP status and no envelope (0: none).
    int httpStatus = 0;
    /// Answers with this envelope status instead of 1, and no data.
    std::optional<int> serviceStatus;
    /// Answers 200 with a body that is not Base64.
    bool garbageBody = false;
    /// Answers status 1 without a data key.
    bool missingData = false;
    /// Closes the connection without an answer.
    bool dropConnection = false;
    /// Login answers carry a cloud copy enciphered under another key, newer
    /// than anything the player has.
    bool foreignCloudCopy = false;

    bool Any() const {
        return delayMs > 0 || httpStatus != 0 || serviceStatus || garbageBody || missingData || dropConnection ||
               foreignCloudCopy;
    }
};

}  // namespace lg::reward
