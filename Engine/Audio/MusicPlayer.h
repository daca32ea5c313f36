#pragma once
// The one music track the game plays at a time, looping. A track starts as
// the mixer's stream (decoded as it plays) while the idle decoder thread
// decodes it whole, once; from then on it loops from memory, taken over at
// the very sample the stream had reached, so nothing is heard to change,
// and its Vorbis decoding no longer runs in the mixer's every buffer. The
// decoded samples of the last kTracksKept tracks are kept (the game has
// two, 17 s and 20 s at 22.05 kHz: 1.6 MB as mono 16-bit), so going back
// to a screen's music decodes nothing.
//
// The hand-over is made on the audio thread, between two buffers (after
// one is mixed, SDL_mixer's post-mix callback): the frames the stream has
// given since it started are counted there, so the memory takes over at the
// next frame exactly. Play and Stop from the game only note the wish; the
// audio thread carries it out before its next buffer, as the mixer itself
// would. A track asked for before the device is open starts once it opens.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace lg {

/// A track's samples in the device's format, looped from memory.
struct LoopSamples {
    std::vector<int16_t> samples;
    int channels = 0;        // of the device
    bool dualMono = false;   // every frame's channels equal: stored once
    size_t frames = 0;
    size_t Bytes() const { return samples.size() * sizeof(int16_t); }
};

class MusicPlayer {
public:
    static constexpr size_t kTracksKept = 2;

    /// Plays `clip` looping from its start for `owner` (a looping audio
    /// source; a second one takes the music over), at `volume` (0 to 1).
    static void Play(const void* owner, std::shared_ptr<const AudioClip> clip, float volume);
    /// Stops the music if `owner` plays it.
    static void Stop(const void* owner);
    static void SetVolume(const void* owner, float volume);
    /// A playable track is asked for and the device is open.
    static bool IsPlaying();
    /// Whether the track heard now comes from memory (tests, benchmarks).
    static bool PlaysFromMemory();

    // ---- The device's side
    /// The device opened: hooks into the mixer, starts the track asked for.
    static void Attach();
    /// Before the device closes: the mixer no longer calls in; what was
    /// asked for and decoded is forgotten.
    static void Detach();
    /// The idle decoder's work for `clip`: its samples, decoded whole.
    static void DecodeLoop(const std::shared_ptr<const AudioClip>& clip);
};

}  // namespace lg
