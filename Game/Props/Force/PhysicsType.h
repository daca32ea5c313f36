#pragma once
// What a PhysicsTool does to its body, and which joint a RoateTool grabs with.

namespace lg {

enum class PhysicsType { Move = 0, Rotate = 1, AddForce = 2 };

enum class JoinType { Fixed = 0, Hinge = 1, Spring = 2 };

}  // namespace lg
