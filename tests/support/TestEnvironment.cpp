// The drivers every test program runs with, set before any test starts
// unless the caller chose others: no display, no sound card, the software
// renderer; the network libraries load on first use, not in the idle time,
// so frames counted by a test never wait for an idle thread. (ctest's per-test ENVIRONMENT keeps only the first variable of a
// discovered test's list, so the programs see to it themselves.)

#include <cstdlib>

#include "Engine/Net/NetLibraries.h"

namespace {

const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    lg::NetLibraries::SetLoadAhead(false);
    return true;
}();

}  // namespace
