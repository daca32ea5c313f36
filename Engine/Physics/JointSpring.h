/*
 * Accepts a spring's frequency and damping ratio only when both are finite and from 0 to 10000;
 * otherwise it fills in the error text and returns false.
 */
#pragma once
// The check shared by the springy joints' settings.

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace lg {

inline bool CheckSpring(float frequency, float dampingRatio, std::string& error) {
    if (std::isfinite(frequency) && frequency >= 0 && frequency <= 1e4f && std::isfinite(dampingRatio) &&
        dampingRatio >= 0 && dampingRatio <= 1e4f)
        return true;
    error = fmt::format("spring frequency {} and damping ratio {} must be from 0 to 10000", frequency,
                        dampingRatio);
    return false;
}

}  // namespace lg
