#pragma once
// Layers a waking prop may move its object to; the values are layer indices.
// Not2Draw is the layer the line drawer is set to refuse.

namespace lg {

enum class LayerType { Default = 0, Not2Draw = 9 };

}  // namespace lg
