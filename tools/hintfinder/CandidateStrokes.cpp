/*
 * Lists trial strokes around a hero's box by walking fixed grids of gaps, sizes and offsets, one
 * shape family after another. Heights are measured from the box's top or feet and sideways places
 * from its centre, so the same shapes follow the hero anywhere. The order of the grids and of the
 * nested loops is the order of the result, with the gap or side distance outermost so that nearer
 * strokes come first.
 */
#include "tools/hintfinder/CandidateStrokes.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace lg::hintfinder {
namespace {

// The grid. Gaps are above the hero's top or beside its side, in world units.
constexpr float kBarGaps[] = {0.4f, 0.8f, 1.3f, 2.0f, 3.0f};
constexpr float kBarHalfLengths[] = {0.8f, 1.2f, 1.7f, 2.4f};
// Zero comes first, so a centred bar is listed before the same bar moved to either side.
constexpr float kBarShifts[] = {0.0f, -0.6f, 0.6f};
constexpr float kTilts[] = {15.0f, -15.0f, 30.0f, -30.0f};
constexpr float kSideGaps[] = {0.25f, 0.6f, 1.0f};
constexpr float kWallHeights[] = {1.6f, 2.6f, 3.6f};
constexpr float kCupDepths[] = {0.6f, 1.2f};
constexpr float kRampDrops[] = {0.6f, 1.2f};
/// A stroke never starts right on the ground: its first point would be blocked.
constexpr float kAboveFeet = 0.15f;

}  // namespace

// The grids multiply out to 293 strokes: 60 bars, 80 tilted bars, 15 roofs, 40 cups, 18 walls and
// 80 ramps. One more bar gap would add 51, as five of the families use it.
std::vector<Candidate> CandidateStrokes(const HeroBox& hero) {
    std::vector<Candidate> out;
    const float cx = hero.centreX;
    const float top = hero.top;
    auto add = [&](const char* family, std::string what, std::vector<Vec2> waypoints) {
        out.push_back({family, std::move(what), std::move(waypoints)});
    };

    for (float gap : kBarGaps)
        for (float half : kBarHalfLengths)
            for (float shift : kBarShifts) {
                const float y = top + gap, x = cx + shift;
                add("bar", fmt::format("{:g} above, {:g} long, shifted {:g}", gap, 2 * half, shift),
                    {{x - half, y}, {x + half, y}});
            }
    for (float gap : kBarGaps)
        for (float half : kBarHalfLengths)
            for (float tilt : kTilts) {
                const float a = tilt * std::numbers::pi_v<float> / 180.0f;
                // Raises the centre by half the bar's rise, so the lower end keeps the gap
                // whatever the tilt. At 30 degrees, half length 1.2 and gap 0.4, the centre is 1.0
                // above the top and the ends are 0.4 and 1.6 above it.
                const Vec2 c{cx, top + gap + std::abs(std::sin(a)) * half};
                const Vec2 d{std::cos(a) * half, std::sin(a) * half};
                add("tilted bar", fmt::format("{:g} above, {:g} long, {:g} degrees", gap, 2 * half, tilt),
                    {c - d, c + d});
            }
    for (float gap : kBarGaps)
        for (float side : kSideGaps) {
            // The legs stand outside the body by the side gap: a half width of 0.5 and a gap of
            // 0.25 put them 0.75 from the centre.
            const float y = top + gap, left = cx - hero.halfWidth - side, right = cx + hero.halfWidth + side;
            const float foot = hero.bottom + kAboveFeet;
            add("roof", fmt::format("{:g} above, {:g} beside", gap, side),
                {{left, foot}, {left, y}, {right, y}, {right, foot}});
        }
    for (float gap : kBarGaps)
        for (float half : kBarHalfLengths)
            for (float depth : kCupDepths) {
                // The gap is measured to the cup's floor; the sides rise from there by the depth,
                // so the opening faces up.
                const float y = top + gap;
                add("cup", fmt::format("{:g} above, {:g} wide, {:g} deep", gap, 2 * half, depth),
                    {{cx - half, y + depth}, {cx - half, y}, {cx + half, y}, {cx + half, y + depth}});
            }
    for (float side : kSideGaps)
        for (float height : kWallHeights)
            for (int dir : {-1, 1}) {
                // The sign picks the side, -1 for left and 1 for right, and both are tried before
                // the height changes.
                const float x = cx + dir * (hero.halfWidth + side);
                add("wall", fmt::format("{} side, {:g} beside, {:g} high", dir < 0 ? "left" : "right", side, height),
                    {{x, hero.bottom + kAboveFeet}, {x, hero.bottom + kAboveFeet + height}});
            }
    for (float gap : kBarGaps)
        for (float half : kBarHalfLengths)
            for (float drop : kRampDrops)
                for (int dir : {-1, 1}) {
                    // High over the hero's one side, falling away past the other.
                    const float y = top + gap;
                    // The stroke runs from the high end to the low one, and the low end is at the
                    // gap height. With dir 1 it starts at the left, raised by the drop, and falls
                    // to the right.
                    add("ramp",
                        fmt::format("{:g} above, {:g} wide, falling {:g} to the {}", gap, 2 * half, drop,
                                    dir < 0 ? "left" : "right"),
                        {{cx - dir * half, y + drop}, {cx + dir * half, y}});
                }
    return out;
}

}  // namespace lg::hintfinder
