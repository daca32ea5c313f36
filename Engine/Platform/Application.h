#pragma once
// Whether this run has a window at all. Services that would reach outside
// the game (a browser) do nothing headless: tests, tools and headless runs
// never start another program. True until a window platform opens.
// (Focus changes: ApplicationFocus.)

namespace lg {

class Application {
public:
    static bool IsHeadless();
    static void SetHeadless(bool headless);
};

}  // namespace lg
