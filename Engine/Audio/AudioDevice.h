#pragma once
// The process's audio output, opened once. SDL_mixer is loaded with it
// (MixerLibrary), so nothing of it is on the way to the first frame: the
// window opens the device in the background once its first frame is
// presented, a headless run when a sound is first asked for. When no
// device opens (no sound card, a server without audio, no SDL_mixer), the
// game runs silent: every call still works and keeps its state, nothing is
// heard, and one line says so. Music asked for before the device is open
// starts once it is; an effect asked for before then is not heard (it can
// only be one of the first instants' sounds, and late it would be out of
// step with what made it).

#include <string>

namespace lg {

class AudioDevice {
public:
    /// Opens the device now if that has not been tried yet, or waits for
    /// the opening under way. False when silent.
    static bool Open();
    /// Starts opening the device on a thread of its own, if that has not
    /// been tried yet; SDL_mixer's libraries are loaded in the core's idle time.
    static void OpenInBackground();
    /// The device is open now (neither opens nor waits).
    static bool IsOpen();
    /// Opening was tried and failed (neither opens nor waits).
    static bool IsSilent();
    /// An opening is under way.
    static bool IsOpening();
    /// Waits for a background opening, stopping it short of the device if
    /// it has not got there: before what it uses goes at the process's exit.
    static void FinishOpening();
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
    /// the music; 0 when the device is not open.
    static int PlayingCount();
};

}  // namespace lg
