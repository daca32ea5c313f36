#include "MMO/Data/MMOTaskHost.h"

namespace lg {
namespace {

// Built on first use, so Set works even during static start-up.
MMOTaskHost& Host() {
    static MMOTaskHost host;
    return host;
}

}  // namespace

// Replaces all three functions together; one left empty returns to its default.
void MMOTaskHost::Set(MMOTaskHost pHost) { Host() = std::move(pHost); }
int MMOTaskHost::CurrentDiamond() { return Host().Diamond ? Host().Diamond() : 0; }
int MMOTaskHost::CurrentLevel() { return Host().Level ? Host().Level() : 1; }
int MMOTaskHost::ConfigInt(std::string_view pKey) { return Host().GetConfigInt ? Host().GetConfigInt(pKey) : 0; }

}  // namespace lg
