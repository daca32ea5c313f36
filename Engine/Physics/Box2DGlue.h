#pragma once
// Conversions between our types and Box2D's, for the physics sources only:
// nothing outside Engine/Physics includes Box2D.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "Engine/Core/Math.h"

namespace lg {

class Collider2D;
struct PhysicsBody;
enum class BodyType2D;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Box2D 2.4 offers user data only through non-const accessors.
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

b2BodyType ToB2(BodyType2D type);

/// The radius a query should give a fixture: the circle's or the edge's
/// thickness; polygons have none (Box2D's skin is not part of the shape).
float GeometricRadius(const b2Shape& shape);

/// Whether the world point lies inside the fixture's shape, round surfaces included.
bool FixtureContains(const b2Fixture& f, Vec2 point);

}  // namespace lg
