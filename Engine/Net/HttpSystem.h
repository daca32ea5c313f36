#pragma once
// The world's HTTP client, polled at the start of every frame (after the
// posted main-thread actions), so completion callbacks run on the main
// thread and a frame never waits for the network. Made on first use
// (World::System<HttpSystem>()); requests still in flight when the world
// ends are dropped without callbacks.

#include "Engine/Core/WorldSystem.h"
#include "Engine/Net/HttpClient.h"

namespace lg {

class HttpSystem : public WorldSystem {
public:
    HttpClient& Client() { return mClient; }
    void BeginFrame() override { mClient.Poll(); }

    /// The current world's client; null when there is no world.
    static HttpClient* Current();

private:
    HttpClient mClient;
};

}  // namespace lg
