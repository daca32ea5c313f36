#pragma once
// The endless animation a TweenLoopAnim keeps running.

namespace lg {

enum class LoopAnimType { HeartBeat = 0 };

}  // namespace lg
