// PhysicsWorld's queries: circle casts, ray casts and overlaps. Each sees the
// world as of now (pending changes are synced first), filters by layer mask
// and trigger choice, and breaks ties by collider id, so results never
// depend on Box2D's internal order.

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace lg {
namespace {

/// A point, as a very small circle.
constexpr float kPointRadius = 1e-6f;

bool Finite(std::initializer_list<float> values) {
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

/// A proxy whose radius b2ShapeCast reads as `radius`: Box2D takes its
/// polygon skin off every proxy's radius.
void SetCastRadius(b2DistanceProxy& proxy, float radius) {
    proxy.m_radius = radius + b2_polygonRadius;
}

struct Probe {
    b2CircleShape circle;
    b2DistanceProxy proxy;
    b2Transform transform;
    float radius;

    Probe(Vec2 centre, float r) : radius(r) {
        circle.m_radius = r;
        proxy.Set(&circle, 0);
        SetCastRadius(proxy, r);
        transform.Set(ToB2(centre), 0.0f);
    }
};

/// The gap between the probe and a fixture (negative when they overlap),
/// with the nearest points on each.
struct Gap {
    float distance;
    Vec2 onFixture;
    Vec2 onProbe;
};

Gap Measure(const Probe& probe, const b2Fixture& f) {
    b2DistanceProxy target;
    target.Set(f.GetShape(), 0);
    b2DistanceInput in;
    in.proxyA = target;
    in.proxyB = probe.proxy;
    in.transformA = f.GetBody()->GetTransform();
    in.transformB = probe.transform;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    float r = GeometricRadius(*f.GetShape());
    Vec2 a = FromB2(out.pointA), b = FromB2(out.pointB);
    Vec2 n = (b - a).Normalized();
    return {out.distance - r - probe.radius, a + n * r, b - n * probe.radius};
}

/// Whether the fixture's shape is round at its surface though Box2D's own
/// ray and point tests take it as sharp: a rounded stroke piece.
bool Rounded(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_polygon && GeometricRadius(shape) > 0;
}

/// The first touch of the probe, moved by `translation`, with the fixture
/// it starts clear of; false when it never touches.
bool Sweep(const Probe& probe, const b2Fixture& f, Vec2 translation, float& lambda, Vec2& point,
           Vec2& normal) {
    b2DistanceProxy target;
    target.Set(f.GetShape(), 0);
    SetCastRadius(target, GeometricRadius(*f.GetShape()));
    b2ShapeCastInput in;
    in.proxyA = target;
    in.proxyB = probe.proxy;
    in.transformA = f.GetBody()->GetTransform();
    in.transformB = probe.transform;
    in.translationB = ToB2(translation);
    b2ShapeCastOutput out;
    if (!b2ShapeCast(&out, &in)) return false;
    lambda = out.lambda;
    point = FromB2(out.point);
    normal = FromB2(out.normal);
    if (Vec2::Dot(normal, translation) > 0) normal = -normal;
    return true;
}

/// The first touch of the ray (`dir` of unit length) from outside a
/// rounded piece within `reach`: the core's sides pushed out by the radius,
/// and a circle of the radius round each corner.
bool RayRounded(const b2Fixture& f, Vec2 origin, Vec2 dir, float reach, float& distance, Vec2& normal) {
    const auto& piece = static_cast<const b2PolygonShape&>(*f.GetShape());
    const b2Transform& xf = f.GetBody()->GetTransform();
    const float r = piece.m_radius;
    distance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < piece.m_count; ++i) {
        const Vec2 a = FromB2(b2Mul(xf, piece.m_vertices[i]));
        const Vec2 b = FromB2(b2Mul(xf, piece.m_vertices[(i + 1) % piece.m_count]));
        const Vec2 n = FromB2(b2Mul(xf.q, piece.m_normals[i]));
        const float facing = Vec2::Dot(dir, n);
        if (facing < 0) {
            const float t = Vec2::Dot(a + n * r - origin, n) / facing;
            const Vec2 p = origin + dir * t - n * r;
            const float s = Vec2::Dot(p - a, b - a) / (b - a).LengthSquared();
            if (t >= 0 && t < distance && s >= 0 && s <= 1) distance = t, normal = n;
        }
        const Vec2 m = origin - a;
        const float half = Vec2::Dot(m, dir), gap = m.LengthSquared() - r * r;
        const float disc = half * half - gap;
        if (gap > 0 && half < 0 && disc >= 0) {
            const float t = -half - std::sqrt(disc);
            if (t < distance) distance = t, normal = (origin + dir * t - a).Normalized();
        }
    }
    return distance <= reach;
}

void Fill(RaycastHit2D* hit, const b2Fixture& f, Vec2 point, Vec2 normal, float distance,
          float fraction, Vec2 centroid) {
    if (!hit) return;
    Collider2D* c = ColliderOf(&f);
    hit->collider = c;
    hit->rigidbody = c->AttachedRigidbody();
    hit->point = point;
    hit->normal = normal;
    hit->distance = distance;
    hit->fraction = fraction;
    hit->centroid = centroid;
}

}  // namespace

bool FixtureContains(const b2Fixture& f, Vec2 point) {
    if (!Rounded(*f.GetShape())) return const_cast<b2Fixture&>(f).TestPoint(ToB2(point));
    return Measure(Probe(point, kPointRadius), f).distance <= 0;
}

void PhysicsWorld::Candidates(Vec2 lower, Vec2 upper, LayerMask mask, QueryTriggers triggers,
                              std::vector<b2Fixture*>& out) {
    Sync();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            out->push_back(f);
            return true;
        }
    } query;
    out.clear();
    query.out = &out;
    b2AABB box;
    box.lowerBound = ToB2(lower);
    box.upperBound = ToB2(upper);
    mWorld->QueryAABB(&query, box);
    std::erase_if(out, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        return !c || !c->IsAlive() || !mask.Contains(c->mLayer) ||
               (triggers == QueryTriggers::Ignore && f->IsSensor());
    });
    // One collider's pieces keep Box2D's order, which depends only on what
    // was done to the world, never on addresses.
    std::stable_sort(out.begin(), out.end(), [](b2Fixture* a, b2Fixture* b) {
        return ColliderOf(a)->mId < ColliderOf(b)->mId;
    });
}

bool PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                              LayerMask mask, QueryTriggers triggers, RaycastHit2D* hit) {
    if (!Finite({origin.x, origin.y, radius, direction.x, direction.y}) || std::isnan(distance)) {
        Log::Error("CircleCast: the arguments are not finite numbers");
        return false;
    }
    if (radius <= 0) return Raycast(origin, direction, distance, mask, triggers, hit);
    Vec2 dir = direction.Normalized();
    float reach = std::clamp(distance, 0.0f, 2 * shapes::kMaxCoordinate);
    if (dir == Vec2{}) reach = 0;
    Vec2 end = origin + dir * reach;
    Vec2 lower{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    Vec2 upper{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    std::vector<b2Fixture*>& found = mQueryScratch;
    Candidates(lower, upper, mask, triggers, found);

    Probe probe(origin, radius);
    const b2Fixture* best = nullptr;
    float bestFraction = std::numeric_limits<float>::infinity();
    Vec2 bestPoint, bestNormal;
    for (b2Fixture* f : found) {
        Gap gap = Measure(probe, *f);
        if (gap.distance <= 0) {
            // Starts touching: a hit at once.
            if (0 < bestFraction) {
                best = f;
                bestFraction = 0;
                bestPoint = gap.onFixture;
                Vec2 away = origin - gap.onFixture;
                bestNormal = away.LengthSquared() > 1e-12f ? away.Normalized() : -dir;
            }
            continue;
        }
        if (reach <= 0) continue;
        float lambda;
        Vec2 point, normal;
        if (!Sweep(probe, *f, dir * reach, lambda, point, normal) || !(lambda < bestFraction)) continue;
        best = f;
        bestFraction = lambda;
        bestPoint = point;
        bestNormal = normal;
    }
    if (!best) return false;
    Fill(hit, *best, bestPoint, bestNormal, bestFraction * reach, bestFraction,
         origin + dir * (bestFraction * reach));
    return true;
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                           QueryTriggers triggers, RaycastHit2D* hit) {
    if (!Finite({origin.x, origin.y, direction.x, direction.y}) || std::isnan(distance)) {
        Log::Error("Raycast: the arguments are not finite numbers");
        return false;
    }
    Vec2 dir = direction.Normalized();
    float reach = std::clamp(distance, 0.0f, 2 * shapes::kMaxCoordinate);
    if (dir == Vec2{}) reach = 0;
    Vec2 end = origin + dir * reach;
    std::vector<b2Fixture*>& found = mQueryScratch;
    Candidates({std::min(origin.x, end.x), std::min(origin.y, end.y)},
               {std::max(origin.x, end.x), std::max(origin.y, end.y)}, mask, triggers, found);

    const b2Fixture* best = nullptr;
    float bestFraction = std::numeric_limits<float>::infinity();
    Vec2 bestNormal;
    for (b2Fixture* f : found) {
        if (FixtureContains(*f, origin)) {
            best = f;
            bestFraction = 0;
            bestNormal = -dir;
            break;  // nothing comes before 0, and candidates are in id order
        }
        if (reach <= 0) continue;
        if (Rounded(*f->GetShape())) {
            // Box2D's ray test would meet the piece's core, inside its round surface.
            float along;
            Vec2 normal;
            if (!RayRounded(*f, origin, dir, reach, along, normal) || !(along / reach < bestFraction)) continue;
            best = f;
            bestFraction = along / reach;
            bestNormal = normal;
            continue;
        }
        b2RayCastInput in;
        in.p1 = ToB2(origin);
        in.p2 = ToB2(end);
        in.maxFraction = 1.0f;
        b2RayCastOutput out;
        if (!f->RayCast(&out, in, 0) || !(out.fraction < bestFraction)) continue;
        best = f;
        bestFraction = out.fraction;
        bestNormal = FromB2(out.normal);
    }
    if (!best) return false;
    Vec2 point = origin + dir * (bestFraction * reach);
    Fill(hit, *best, point, bestNormal, bestFraction * reach, bestFraction, point);
    return true;
}

size_t PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                                      QueryTriggers triggers, std::vector<Collider2D*>& out) {
    if (!Finite({centre.x, centre.y, radius})) {
        Log::Error("OverlapCircle: the arguments are not finite numbers");
        return 0;
    }
    size_t before = out.size();
    float r = std::max(radius, 0.0f);
    std::vector<b2Fixture*>& found = mQueryScratch;
    Candidates(centre - Vec2{r, r}, centre + Vec2{r, r}, mask, triggers, found);
    Probe probe(centre, std::max(r, kPointRadius));
    for (b2Fixture* f : found) {
        Collider2D* c = ColliderOf(f);
        if (out.size() > before && out.back() == c) continue;  // another piece of the same collider
        if (Measure(probe, *f).distance <= 0) out.push_back(c);
    }
    return out.size() - before;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, LayerMask mask,
                                        QueryTriggers triggers) {
    std::vector<Collider2D*> all;
    return OverlapCircleAll(centre, radius, mask, triggers, all) ? all.front() : nullptr;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    return OverlapCircle(point, 0.0f, mask, triggers);
}

}  // namespace lg
