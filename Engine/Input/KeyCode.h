#pragma once
// Key codes for Input::KeyDown / KeyHeld, so game code names keys without
// SDL. The values are SDL's key codes (SdlInput checks that they agree):
// letters and digits are their lower-case characters.

namespace lg::Key {

constexpr int kScancodeBit = 1 << 30;

constexpr int Backspace = 8;
constexpr int Tab = '\t';
constexpr int Return = '\r';
constexpr int Escape = 27;
constexpr int Space = ' ';
constexpr int Minus = '-';
constexpr int Equals = '=';
constexpr int Num0 = '0', Num1 = '1', Num2 = '2', Num3 = '3', Num4 = '4';
constexpr int Num5 = '5', Num6 = '6', Num7 = '7', Num8 = '8', Num9 = '9';
constexpr int A = 'a', B = 'b', C = 'c', D = 'd', E = 'e', F = 'f', G = 'g', H = 'h', I = 'i';
constexpr int J = 'j', K = 'k', L = 'l', M = 'm', N = 'n', O = 'o', P = 'p', Q = 'q', R = 'r';
constexpr int S = 's', T = 't', U = 'u', V = 'v', W = 'w', X = 'x', Y = 'y', Z = 'z';
constexpr int Delete = 127;
constexpr int F1 = kScancodeBit | 58;
constexpr int F2 = kScancodeBit | 59;
constexpr int F3 = kScancodeBit | 60;
constexpr int F4 = kScancodeBit | 61;
constexpr int F5 = kScancodeBit | 62;
constexpr int F6 = kScancodeBit | 63;
constexpr int F7 = kScancodeBit | 64;
constexpr int F8 = kScancodeBit | 65;
constexpr int F9 = kScancodeBit | 66;
constexpr int F10 = kScancodeBit | 67;
constexpr int F11 = kScancodeBit | 68;
constexpr int F12 = kScancodeBit | 69;
constexpr int KeypadEnter = kScancodeBit | 88;
constexpr int Right = kScancodeBit | 79;
constexpr int Left = kScancodeBit | 80;
constexpr int Down = kScancodeBit | 81;
constexpr int Up = kScancodeBit | 82;

}  // namespace lg::Key
