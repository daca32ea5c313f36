/*
 * Scores a clip against every offset of a recording by multiplying their spectra, then dividing by
 * the energy of both. Fft does the transforms both ways, and FindClip pads the inputs, undoes the
 * scaling and picks the best offset. MonoFromStereo16 prepares captured audio for it.
 */
#include "ClipMatch.h"

#include <cmath>
#include <complex>

namespace lg::test {
namespace {

using Complex = std::complex<double>;

/// In-place iterative radix-2 FFT; `inverse` leaves the result unscaled.
void Fft(std::vector<Complex>& a, bool inverse) {
    // The size must be a power of two; the halving and doubling below rely on it.
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        // Steps j through the bit-reversed order of i: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
        // Swapping just when i < j keeps a pair from being swapped back.
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * M_PI / double(len) * (inverse ? 1 : -1);
        const Complex step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            Complex w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                Complex u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

ClipMatch FindClip(const std::vector<float>& recording, const std::vector<float>& clip) {
    ClipMatch best;
    const size_t m = clip.size();
    if (m == 0 || recording.size() < m) return best;
    // Padding to at least the sum of both lengths keeps the circular correlation from wrapping
    // round: 5 samples and a clip of 3 use n = 8.
    size_t n = 1;
    while (n < recording.size() + m) n <<= 1;
    std::vector<Complex> r(n), c(n);
    for (size_t i = 0; i < recording.size(); ++i) r[i] = recording[i];
    for (size_t i = 0; i < m; ++i) c[i] = clip[i];
    Fft(r, false);
    Fft(c, false);
    // The conjugate makes this a correlation; a plain product would give a convolution, which
    // matches the clip reversed.
    for (size_t i = 0; i < n; ++i) r[i] *= std::conj(c[i]);
    Fft(r, true);  // r[k] * n = sum over i of recording[k + i] * clip[i]

    double clipEnergy = 0;
    for (float s : clip) clipEnergy += double(s) * s;
    if (clipEnergy <= 0) return best;
    // Energy of the recording under the clip at each offset, as a running sum.
    std::vector<double> prefix(recording.size() + 1, 0.0);
    for (size_t i = 0; i < recording.size(); ++i) prefix[i + 1] = prefix[i] + double(recording[i]) * recording[i];
    // A mean square of 1e-8 per sample, an RMS of 0.0001. Quieter windows are skipped, as dividing
    // by almost no energy would blow up rounding noise.
    const double silence = 1e-8 * double(m);
    for (size_t k = 0; k + m <= recording.size(); ++k) {
        const double energy = prefix[k + m] - prefix[k];
        if (energy <= silence) continue;
        const double score = r[k].real() / double(n) / std::sqrt(clipEnergy * energy);
        // Strictly greater than a start of 0: the earliest of equal scores wins, and with no
        // positive score the result stays at score 0, offset 0.
        if (score > best.score) best = {score, k};
    }
    return best;
}

std::vector<float> MonoFromStereo16(const int16_t* samples, size_t frames) {
    std::vector<float> mono(frames);
    // Dividing by 65536 both averages the two channels and scales by 32768: left 16384 with right
    // 0 gives 0.25.
    for (size_t i = 0; i < frames; ++i) mono[i] = (float(samples[2 * i]) + float(samples[2 * i + 1])) / 65536.0f;
    return mono;
}

}  // namespace lg::test
