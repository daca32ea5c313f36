#pragma once
// The game's event vocabulary on the bus.

namespace lg {

enum class GameEventID {
    StartDraw = 0,
    EndDraw = 1,
    TimerEnd = 2,
    SelectSkin = 3,
    GameWin = 4,
    GameFail = 5,
    WinTrigger = 6,
    FailTrigger = 7,
    EnterMMO = 8,
    SetLinePhysicsState = 9,
};

enum class UIEventID {
    Coin = 0,
    OpenUIWin = 1,
    ChangeRobux = 2,
};

}  // namespace lg
