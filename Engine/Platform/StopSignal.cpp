/*
 * Keeps the last stop signal in one flag, written by the handler and read or cleared by the
 * methods.
 */
#include "Engine/Platform/StopSignal.h"

#include <unistd.h>

#include <csignal>

namespace lg {
namespace {

// This type lets the handler write while normal code reads.
volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnStopSignal(int signal) {
    if (gReceived != 0) _exit(128 + signal);  // asked twice: no clean-up wanted
    gReceived = signal;
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that support it resume instead of failing.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::Received() { return gReceived; }

int StopSignal::ExitCode() { return gReceived ? 128 + gReceived : 0; }

void StopSignal::Reset() { gReceived = 0; }

}  // namespace lg
