#pragma once
// The names of the game's clips (a clip's name is its file name without the
// folder and extension), and which one each role plays.

namespace lg {

struct SoundName {
    static constexpr const char* BG_Main = "BG_Main";
    static constexpr const char* BG_Level = "BG_Level";
    static constexpr const char* GameWin = "GameWin";
    static constexpr const char* GameFail = "GameFail";
    static constexpr const char* Coin_Get = "Coin_Get";
    static constexpr const char* Btn_Click = "Btn_Click";

    // ---- By role
    /// Music: the main scene.
    static constexpr const char* kMainMusic = BG_Main;
    /// Music: the game scene.
    static constexpr const char* kLevelMusic = BG_Level;
    /// Effects: a level won, a level lost, the currency counting up.
    static constexpr const char* kWin = GameWin;
    static constexpr const char* kFail = GameFail;
    static constexpr const char* kCoin = Coin_Get;
    /// UI effects: any button bound through BaseUIForm::BindBtn.
    static constexpr const char* kButtonClick = Btn_Click;
};

}  // namespace lg
