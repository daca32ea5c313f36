#pragma once
// The height field of a water ripple: a grid of heights in -1..1 and the
// one before it. A pop stamps a round bump; a sweep moves every interior
// cell one step (the eight neighbours spread it, the previous step holds it
// back, a damping of 0.975 calms it) and writes each interior cell's colour,
// the slope along x in red and along y in green around 0.5. Border cells
// and border pixels are never written: heights stay 0, pixels transparent
// black. Plain data for one thread; RippleWorker runs it on its own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lg {

class RippleField {
public:
    static constexpr int kPopRadius = 5;
    static constexpr float kDamping = 0.975f;
    /// Below this everywhere in both steps the water counts as still.
    static constexpr float kRestHeight = 1e-4f;

    RippleField(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// The current height of a cell; 0 outside.
    float HeightAt(int x, int y) const;

    /// Stamps a bump centred on (x, y): cos(d x pi / 5) at distance d < 5,
    /// on the interior cells it covers.
    void Pop(int x, int y);
    /// One step; writes the interior pixels of `rgba` (width x height x 4 bytes).
    void Sweep(std::vector<uint8_t>& rgba);
    /// Nothing moves: both steps below the rest height.
    bool AtRest() const { return mPeakNow < kRestHeight && mPeakNext < kRestHeight; }
    /// Sets a field at rest exactly to 0, so it stays still.
    void Settle();

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(mWidth) + size_t(x); }

    int mWidth;
    int mHeight;
    std::vector<float> heightNow;
    std::vector<float> heightNext;
    // The largest |height| of each grid, to tell when the water is still.
    float mPeakNow = 0;
    float mPeakNext = 0;
};

}  // namespace lg
