#pragma once
// Finds a sound clip inside a recording: the normalised cross-correlation of
// the clip against the recording at every offset, computed through an FFT.
// A score of 1 is the clip exactly (at any loudness); other sounds mixed over
// it lower the score, unrelated sound stays near 0.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lg::test {

struct ClipMatch {
    double score = 0;   // -1..1
    size_t offset = 0;  // samples into the recording where the clip starts
};

/// The best-scoring offset of `clip` in `recording` (mono, one sample rate).
/// Offsets where the recording is silent score 0.
ClipMatch FindClip(const std::vector<float>& recording, const std::vector<float>& clip);

/// Interleaved signed 16-bit stereo frames as mono samples in -1..1.
std::vector<float> MonoFromStereo16(const int16_t* samples, size_t frames);

}  // namespace lg::test
