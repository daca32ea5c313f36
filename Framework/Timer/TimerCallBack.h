#pragma once
// A callback without arguments; several combine into one that calls them in
// the order they were combined.

#include <functional>
#include <vector>

namespace lg {

class TimerCallBack {
public:
    TimerCallBack() = default;
    TimerCallBack(std::function<void()> f) {
        if (f) mParts.push_back(std::move(f));
    }
    TimerCallBack& operator+=(const TimerCallBack& other) {
        mParts.insert(mParts.end(), other.mParts.begin(), other.mParts.end());
        return *this;
    }
    void operator()() const {
        // Copy: a part may change the timer that holds this callback.
        std::vector<std::function<void()>> parts = mParts;
        for (auto& p : parts) p();
    }
    explicit operator bool() const { return !mParts.empty(); }
    void Clear() { mParts.clear(); }

private:
    std::vector<std::function<void()>> mParts;
};

}  // namespace lg
