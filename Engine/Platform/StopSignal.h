#pragma once
// SIGINT and SIGTERM as a request to stop: the handler only notes the
// signal, and the frame loop ends at the next frame, so the program stops
// through its normal path (state saved) and exits with 128 + the signal's
// number (130 for Ctrl-C, 143 for SIGTERM), as shells expect. A second
// signal while the first is handled stops at once.

namespace lg {

class StopSignal {
public:
    /// Installs the handlers (before SDL starts, so SDL keeps its own off them).
    static void Install();
    /// The signal that asked to stop, or 0.
    static int Received();
    /// 128 + Received(), or 0 when none came.
    static int ExitCode();
    /// Forgets a received signal (tests).
    static void Reset();
};

}  // namespace lg
