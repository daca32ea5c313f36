#pragma once
// Small shared operations: number texts, counting and rise-and-fade
// animations, particle restarts, curve points, coordinate conversions
// between the world, the window and the UI canvas, angles and rotations,
// direction tests and the offline-time span.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Tween/TweenHandle.h"
#include "Framework/Util/DateTime.h"
#include "Framework/Util/DirectionType.h"

namespace lg {

class Graphic;
class ParticleSystem;
class RectTransform;
class Text;

class Utilities {
public:
    /// The sequence of the latest FlyTo.
    static inline TweenHandle mySequence;

    /// The number in plain decimal, never abbreviated: 1500 gives "1500".
    static std::string NumForShort(int pNum);

    /// Counts the number shown in uiText from oldNum to newNum over showTime
    /// seconds: forwardAppendText, the whole number reached, backAppendText.
    /// It ends on newNum exactly, and dies with the text.
    static TweenHandle SetTextNumAnim(int oldNum, int newNum, Text& uiText, float showTime,
                                      std::string forwardAppendText, std::string backAppendText);

    /// Shows a particle effect again from its start: rewinds it, activates
    /// its object and plays it.
    static void PlayParticle(ParticleSystem& particle);

    /// Rises and fades a graphic: alpha 0, up by moveValue1 while fading in
    /// (0.5 s), a hold of 1 s, on to moveValue2 above the start while fading
    /// out (0.5 s); then Callback. Kept in mySequence; an earlier sequence
    /// runs on to its end. The sequence dies with the graphic.
    static void FlyTo(Graphic& graphic, float moveValue1, float moveValue2, std::function<void()> Callback);
    /// The rise-and-fade sequence itself (the toast appends its own close).
    static TweenHandle RiseAndFade(Graphic& graphic, float moveValue1, float moveValue2);

    /// The window pixel (y down) of a UI element placed by its anchored
    /// position in a canvas of canvas's size, as a share of the window.
    static Vec2 UI2Screen(RectTransform& target, RectTransform& canvas);
    /// A world point as seen by the main camera, in the local space of the
    /// UI manager's root canvas (design units, origin at the centre, y up).
    static Vec2 World2UI(Vec2 worldPos);
    /// A window pixel in the local space of the UI manager's root canvas.
    static Vec2 Screen2UI(Vec2 screenPos);

    /// needPointNumber + 1 points of the quadratic Bezier curve from
    /// startPos through the control point centerPos to endPos, evenly spaced
    /// in the curve's parameter. None, with an error line, when fewer than
    /// one segment is asked for.
    static std::optional<std::vector<Vec2>> GetPathPoints(Vec2 startPos, Vec2 endPos, Vec2 centerPos,
                                                          int needPointNumber);
    static std::optional<std::vector<Vec3>> GetPathPoints(Vec3 startPos, Vec3 endPos, Vec3 centerPos,
                                                          int needPointNumber);

    /// The unsigned angle between two vectors, 0 to 180 degrees; 0 when
    /// either is zero.
    static float GetAngle(Vec2 a, Vec2 b);
    static float GetAngle(Vec3 a, Vec3 b);

    /// position rotated by `angle` degrees about `axis` through `center`.
    static Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle);

    /// Where target lies for self. The test is made in a ground plane: seen
    /// from above, an object faces along its local up axis and its right is
    /// its local x axis, which is how the 2D scene reads as a map.
    static DirectionType CheckTargetDirForMe(const Transform& self, const Transform& target);
    /// The same in a y-up 3D world, whose ground is the x-z plane: right
    /// when the target is right of forward and within 45 degrees of the
    /// right direction, left likewise, otherwise ahead or behind; a target
    /// exactly abreast (or at self's place) counts as left.
    static DirectionType CheckTargetDirForMe(Vec3 selfPosition, Vec3 forward, Vec3 right,
                                             Vec3 targetPosition);

    /// The time since a stored packed date-time, by the UTC+8 clock
    /// (UnbiasedTime). None, with a warning, when the text is not one.
    static std::optional<TimeSpan> GetOfflineTime(std::string_view lastOfflineTime);
};

}  // namespace lg
