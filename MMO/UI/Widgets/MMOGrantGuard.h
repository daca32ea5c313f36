#pragma once
// What keeps a bonus pop-up to one grant and one close per opening. Each
// opening starts a new turn; the first grant or close of the turn begins
// (Begin answers true once), later taps and late ad results find it begun
// and do nothing. An ad asked for is one per turn until it answers, and its
// answer counts only in the turn that asked for it: a result that comes
// after the pop-up closed, or for an earlier opening, changes nothing.

#include <cstdint>

namespace lg {

class MMOGrantGuard {
public:
    /// A new opening: nothing begun, no ad waiting.
    void Open() {
        ++mTurn;
        mBegun = false;
        mAdPending = false;
    }
    uint64_t Turn() const { return mTurn; }
    bool HasBegun() const { return mBegun; }
    bool IsAdPending() const { return mAdPending; }

    /// The grant or close of this turn begins: true the first time only.
    bool Begin() {
        if (mBegun) return false;
        mBegun = true;
        return true;
    }
    /// An ad may be asked for now: nothing begun and none waiting.
    bool AskAd() {
        if (mBegun || mAdPending) return false;
        mAdPending = true;
        return true;
    }
    /// The ad of turn `pTurn` answered: true when the answer is for this
    /// turn and still counts (nothing begun meanwhile).
    bool TakeAdResult(uint64_t pTurn) {
        if (pTurn != mTurn || !mAdPending) return false;
        mAdPending = false;
        return !mBegun;
    }

private:
    uint64_t mTurn = 0;
    bool mBegun = false;
    bool mAdPending = false;
};

}  // namespace lg
