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
