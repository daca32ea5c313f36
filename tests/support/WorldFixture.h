#pragma once
// A fresh world per test, with the fixture resources searched before the
// game's own, and helpers to step frames.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace lg::test {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A new world in place of the current one.
    void Restart();
    /// Runs `n` frames of 1/60 s.
    void Step(int n = 1);
    World& GetWorld() { return *mWorld; }

    std::unique_ptr<World> mWorld;
};

/// The resource roots the tests use: fixtures first, then the game's.
void UseTestResources();

}  // namespace lg::test
