/*
 * Simulates ripples on a grid by keeping two height steps and computing each new one over the
 * older. Pop writes into the current step, Sweep advances it and colours the pixels, and the
 * stored peaks let AtRest answer without scanning the grid. Settle then clears what little motion
 * is left.
 */
#include "Game/UI/HUD/RippleField.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lg {
namespace {

// Flat water, 0.5, becomes 127.5 and rounds to 128.
uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

RippleField::RippleField(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      heightNow(size_t(mWidth) * size_t(mHeight), 0.0f), heightNext(heightNow.size(), 0.0f) {}

float RippleField::HeightAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
    return heightNow[Index(x, y)];
}

void RippleField::Pop(int x, int y) {
    // Stopping at 4 loses nothing, since an offset of 5 is already at the excluded distance.
    for (int dx = -kPopRadius; dx < kPopRadius; ++dx) {
        for (int dy = -kPopRadius; dy < kPopRadius; ++dy) {
            int cx = x + dx, cy = y + dy;
            // Interior cells only: a border cell is never swept, so a bump
            // left there would stir the water for ever.
            if (cx < 1 || cy < 1 || cx >= mWidth - 1 || cy >= mHeight - 1) continue;
            float d = std::sqrt(float(dx * dx + dy * dy));
            if (d >= float(kPopRadius)) continue;
            // The height is 1 at the centre, 0 at distance 2.5 and about -0.81 at 4, a crest
            // inside a trough.
            float h = std::cos(d * std::numbers::pi_v<float> / float(kPopRadius));
            heightNow[Index(cx, cy)] = h;
            // Raising the peak ends the rest state, so the worker sweeps instead of sleeping.
            mPeakNow = std::max(mPeakNow, std::fabs(h));
        }
    }
}

void RippleField::Sweep(std::vector<uint8_t>& rgba) {
    const float* now = heightNow.data();
    float* next = heightNext.data();
    // With too small a buffer the heights still advance, but no pixel is written.
    bool pixels = rgba.size() >= heightNow.size() * 4;
    float peak = 0;
    for (int i = 1; i < mWidth - 1; ++i) {
        for (int j = 1; j < mHeight - 1; ++j) {
            float n = now[Index(i - 1, j)] + now[Index(i + 1, j)] + now[Index(i, j - 1)] + now[Index(i, j + 1)] +
                      now[Index(i - 1, j - 1)] + now[Index(i + 1, j - 1)] + now[Index(i - 1, j + 1)] +
                      now[Index(i + 1, j + 1)];
            size_t c = Index(i, j);
            // Before this write next[c] holds the previous step. Around a lone cell of height 1,
            // each interior neighbour gets 0.25, then 0.24375 after damping.
            next[c] = std::clamp(n * 0.25f - next[c], -1.0f, 1.0f);
            if (pixels) {
                uint8_t* p = &rgba[c * 4];
                p[0] = Byte((next[Index(i - 1, j)] - next[Index(i + 1, j)]) * 0.25f + 0.5f);
                p[1] = Byte((next[Index(i, j - 1)] - next[Index(i, j + 1)]) * 0.25f + 0.5f);
                p[2] = 0;
                p[3] = 255;
            }
            next[c] *= kDamping;
            peak = std::max(peak, std::fabs(next[c]));
        }
    }
    // The swap makes the new step current and keeps the old one as the previous, without copying;
    // the peaks move along with them.
    heightNow.swap(heightNext);
    mPeakNext = mPeakNow;
    mPeakNow = peak;
}

void RippleField::Settle() {
    std::fill(heightNow.begin(), heightNow.end(), 0.0f);
    std::fill(heightNext.begin(), heightNext.end(), 0.0f);
    mPeakNow = mPeakNext = 0;
}

}  // namespace lg
