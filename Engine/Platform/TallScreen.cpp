/*
 * Decides whether a screen counts as tall. OnThisDevice reads the current device's model and size
 * and passes them to Test, which takes ByModel's answer when there is one and asks ByAspect
 * otherwise. The other methods work from their arguments alone, so any model and size can be tried
 * without the device.
 */
#include "Engine/Platform/TallScreen.h"

#include <charconv>
#include <cmath>
#include <string>

#include "Engine/Platform/DeviceInfo.h"

namespace lg {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/// A whole number with an optional sign and blanks around it.
std::optional<int> ParseWhole(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character it cannot use, so p must have reached the end: "12a"
    // gives none, as do empty text and a number too large for int.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> TallScreen::ByModel(std::string_view model) {
    if (model.find(kModelMarker) == std::string_view::npos) return std::nullopt;
    std::string rest(model);
    for (size_t at = rest.find(kModelMarker); at != std::string::npos;
         at = rest.find(kModelMarker, at + kMarkerReplacement.size()))
        rest.replace(at, kModelMarker.size(), kMarkerReplacement);
    const size_t comma = rest.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const size_t nextComma = rest.find(',', comma + 1);
    const std::string_view view(rest);
    const std::optional<int> major = ParseWhole(view.substr(0, comma));
    // Reads up to a second comma if there is one, so "12,8,1" gives 8.
    const std::optional<int> minor =
        ParseWhole(view.substr(comma + 1, nextComma == std::string::npos ? std::string::npos : nextComma - comma - 1));
    if (!major || !minor) return std::nullopt;
    // 12,8 is not tall but 12,1 is; 10,3 and 10,6 are tall, while 10,1 and majors below 10 are
    // left to the aspect.
    if (*major == 12) return *minor != 8;
    if (*major == 10) return (*minor == 3 || *minor == 6) ? std::optional<bool>(true) : std::nullopt;
    if (*major > 10) return true;
    return std::nullopt;
}

bool TallScreen::ByAspect(int width, int height, Aspect aspect) {
    if (width <= 0 || height <= 0) return false;
    const float ratio = float(height) / float(width);
    switch (aspect) {
        case Aspect::TallerThan195: return ratio > 1.95f;
        // 1080 by 2340 gives about 2.1667 and passes; 1080 by 2400 gives 2.2222 and fails, though
        // it passes TallerThan195.
        case Aspect::Near2165: return std::fabs(ratio - 2.1653333f) <= 0.01f;
    }
    return false;
}

bool TallScreen::Test(std::string_view model, int width, int height, Aspect aspect) {
    if (const std::optional<bool> byModel = ByModel(model)) return *byModel;
    return ByAspect(width, height, aspect);
}

bool TallScreen::OnThisDevice(Aspect aspect) {
    const DeviceInfo info = Device::Current();
    return Test(info.model, info.screenWidth, info.screenHeight, aspect);
}

}  // namespace lg
