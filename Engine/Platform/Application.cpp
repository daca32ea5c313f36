/*
 * Holds one process-wide headless flag, atomic so that threads may read it while another sets it.
 */
#include "Engine/Platform/Application.h"

#include <atomic>

namespace lg {
namespace {
std::atomic<bool> gHeadless{true};
}  // namespace

bool Application::IsHeadless() { return gHeadless; }
void Application::SetHeadless(bool headless) { gHeadless = headless; }

}  // namespace lg
