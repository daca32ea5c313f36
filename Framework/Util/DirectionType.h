#pragma once
// Where a target lies as seen from an object: the result of
// Utilities::CheckTargetDirForMe.

namespace lg {

enum class DirectionType {
    Left = 0,
    Right = 1,
    Forward = 2,
    Back = 3,
};

}  // namespace lg
