#pragma once
// The effect a ButtonClickAnim plays when its button is pressed.

namespace lg {

enum class BtnClcikType { None = 0, Jelly = 1 };

}  // namespace lg
