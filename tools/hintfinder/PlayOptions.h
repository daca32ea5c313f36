#pragma once
// The options and the start of a tool that plays levels headless through
// the game (lg_hintfinder, lg_levelstats): a resource folder put first, the
// game's own log lines on request, and no sound device.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"

namespace lg::hintfinder {

struct PlayOptions {
    std::string resources;
    bool verbose = false;

    void AddTo(CLI::App& app) {
        app.add_option("--resources", resources, "A resource folder searched before the usual roots")
            ->check(CLI::ExistingDirectory);
        app.add_flag("--verbose", verbose, "Also show the game's own log lines");
    }

    /// Before anything is played.
    void Apply() const {
        // Nobody listens: no sound device is looked for (an explicit choice stands).
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (!resources.empty()) Resources::PrependRoot(resources);
        Layers::ResetDefaults();
    }
};

}  // namespace lg::hintfinder
