#pragma once
// When each paced frame ends. Frames keep to a grid of whole budgets from the
// first one, so a wake-up that comes a little late (the sleep's granularity,
// the scheduler) is made up by the next frame instead of adding up: the loop
// runs at the target rate on average, not a little under or over it.

namespace lg {

class FramePacer {
public:
    /// The end of the frame that began at `start` (seconds, any steady clock),
    /// `budget` seconds long. A frame that begins more than a budget behind
    /// the grid starts a new one: after a stall the loop does not hurry to
    /// catch up the frames it missed.
    double FrameEnd(double start, double budget) {
        const bool onGrid = mEnd >= 0 && start < mEnd + budget && start + budget > mEnd;
        mEnd = onGrid ? mEnd + budget : start + budget;
        return mEnd;
    }

private:
    double mEnd = -1;  // the last frame's end; negative before the first
};

}  // namespace lg
