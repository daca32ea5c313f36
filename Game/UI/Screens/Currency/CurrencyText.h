#pragma once
// Texts around amounts of the currency.

namespace lg::CurrencyText {

/// Stands before a gained amount: the top bar's pop and the win screens' rewards.
inline constexpr const char* kGainPrefix = "+";

}  // namespace lg::CurrencyText
