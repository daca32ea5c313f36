#pragma once
// How one template pool makes, limits and trims its instances.

namespace lg {

struct TemplatePoolSettings {
    /// Instances made in advance when the pool is created.
    int advanceCount = 0;
    /// Frames the advance making is spread over; 1 or less makes them at once.
    int advanceFrames = 1;
    /// Most instances, spawned and idle together; 0 for no limit. At the
    /// limit a spawn gets nothing: a spawned instance is never taken back.
    int limit = 0;
    /// Destroy idle instances above `idleKept`.
    bool destroyIdle = false;
    int idleKept = 0;
    /// Seconds (unscaled) from the moment there are too many idle instances
    /// to the check that destroys them, and between further checks.
    float idleCheckSeconds = 3.0f;
    /// Most idle instances destroyed by one check.
    int destroyPerCheck = 20;
};

}  // namespace lg
