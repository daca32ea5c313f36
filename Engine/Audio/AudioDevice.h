#pragma once
// The process's audio output, opened once on first use. When no device
// opens (no sound card, a server without audio), the game runs silent: every
// call still works and keeps its state, nothing is heard, and one line says so.

#include <string>

namespace lg {

class AudioDevice {
public:
    /// Opens the device if that has not been tried yet. False when silent.
    static bool Open();
    static bool IsSilent();
    /// Closes the device (tests, shutdown); the next Open tries again.
    static void Close();

    /// The device's format: the rate of the game's clips (all 22.05 kHz), so
    /// that neither the music stream nor a decoded effect is resampled (the
    /// music's resampling to 44.1 kHz was a third of the idle main screen's
    /// CPU), 16-bit stereo; 512 frames a buffer, 23 ms as before.
    static constexpr int kRate = 22050;
    static constexpr int kChannels = 2;
    static constexpr int kBufferFrames = 512;

    /// Mixer channels owned by audio sources, one each; one-shot sounds use the rest.
    static constexpr int kSourceChannels = 16;
    static constexpr int kTotalChannels = 48;
    /// A free source channel, or -1 when all are taken.
    static int ClaimSourceChannel();
    static void ReleaseSourceChannel(int channel);
    /// Sounds playing now: mixer channels (sources' and one-shots' alike) and
    /// the music stream; 0 when silent.
    static int PlayingCount();
};

}  // namespace lg
