/*
 * Turns the state of the engine's Box2D world into plain records and brings a second, bare b2World
 * in line with them. Take walks the source's bodies and joints, gives each body a key and a hash
 * of its fixtures, and shares lists with the earlier record where the hashes agree. Follow finds a
 * twin by that key, rebuilds it when the hash differs and otherwise only sets its motion and
 * flags. Joints come last, since they need the twins of both their bodies. Follow has to run
 * before the first Step, because it creates the world.
 */
#include "support/BareBox2D.h"

#include <algorithm>
#include <cstring>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace lg::bench {
namespace {

constexpr int kLayers = 32;

/// The layer of the collider behind a fixture as Box2D filter bits.
b2Filter FilterOf(const b2Fixture& fixture, const CollisionMatrix& matrix) {
    // Without a collider, or with a layer outside 0 to 31, the fixture keeps Box2D's default
    // filter: category bit 0 and a full mask.
    b2Filter filter;
    const Collider2D* collider = ColliderOf(&fixture);
    if (!collider) return filter;
    const int layer = collider->Owner().Layer();
    if (layer < 0 || layer >= kLayers) return filter;
    filter.maskBits = 0;
    // Box2D's filter bits are 16 wide: layers fold onto them, which only
    // ever lets more pairs meet, never fewer.
    filter.categoryBits = uint16_t(1u << (layer % 16));
    // Layers 16 apart share a bit. If layer 3 meets layer 20, the mask gets bit 20 % 16 = 4, so
    // layer 4 passes this side's test as well. Box2D lets a pair meet when each fixture's mask
    // holds the other's category.
    for (int other = 0; other < kLayers; ++other)
        if (matrix.Collide(layer, other)) filter.maskBits |= uint16_t(1u << (other % 16));
    return filter;
}

/// A body's key: the engine's id, or the address for a body of its own
/// (the ground joints hang on), which lives as long as the world.
uint64_t KeyOf(const b2Body& body) {
    // The top bit keeps an address apart from the engine's ids, as long as those stay below 2^63.
    // The address is only compared, never followed.
    if (const PhysicsBody* pb = PhysicsWorld::BodyOf(body)) return pb->id;
    return uint64_t(reinterpret_cast<uintptr_t>(&body)) | (uint64_t(1) << 63);
}

/// Folds bytes into a running hash (FNV-1a).
void Mix(uint64_t& h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}

/// What the fixtures of a body are: any change to one changes this.
uint64_t ShapesOf(const b2Body& body) {
    // Take compares this value with the earlier record's, and Follow with the one its twin was
    // built from. A fixture property newly copied in FixturesOf therefore has to be mixed in here
    // too, or a change to it would not reach the copy.
    uint64_t h = 0xcbf29ce484222325ull;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        const float material[] = {f->GetFriction(), f->GetRestitution(),
                                  f->GetRestitutionThreshold(), f->GetDensity(), shape->m_radius};
        const Collider2D* collider = ColliderOf(f);
        // This array and the one above hold a single type each, so no padding bytes enter the
        // hash.
        const int kind[] = {int(shape->GetType()), f->IsSensor(),
                            collider ? collider->Owner().Layer() : -1};
        // The address counts too, so a fixture replaced by an equal one elsewhere in memory still
        // reads as a change.
        Mix(h, &f, sizeof f);
        Mix(h, material, sizeof material);
        Mix(h, kind, sizeof kind);
        switch (shape->GetType()) {
            case b2Shape::e_circle:
                // The centre is enough, as the radius went in with the material values.
                Mix(h, &static_cast<const b2CircleShape*>(shape)->m_p, sizeof(b2Vec2));
                break;
            case b2Shape::e_polygon: {
                const auto* poly = static_cast<const b2PolygonShape*>(shape);
                // Only the first m_count vertices are in use; leftovers in the other slots could
                // change the hash while the shape stays the same.
                Mix(h, poly->m_vertices, sizeof(b2Vec2) * size_t(poly->m_count));
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(shape);
                const b2Vec2 ends[] = {edge->m_vertex0, edge->m_vertex1, edge->m_vertex2,
                                       edge->m_vertex3};
                Mix(h, ends, sizeof ends);
                Mix(h, &edge->m_oneSided, sizeof edge->m_oneSided);
                break;
            }
            default:
                break;
        }
    }
    return h;
}

// Copies the shapes by value, so the list outlives the fixtures it was read from. The definition's
// shape pointer stays null until Follow sets it, because the growing vector may still move its
// records.
std::shared_ptr<const std::vector<FixtureRecord>> FixturesOf(const b2Body& body,
                                                             const CollisionMatrix& matrix,
                                                             int& skipped) {
    auto out = std::make_shared<std::vector<FixtureRecord>>();
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        FixtureRecord r;
        const b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
            case b2Shape::e_circle:
                r.shape = *static_cast<const b2CircleShape*>(shape);
                break;
            case b2Shape::e_polygon:
                r.shape = *static_cast<const b2PolygonShape*>(shape);
                break;
            case b2Shape::e_edge:
                r.shape = *static_cast<const b2EdgeShape*>(shape);
                break;
            default:
                ++skipped;
                continue;
        }
        r.def.friction = f->GetFriction();
        r.def.restitution = f->GetRestitution();
        r.def.restitutionThreshold = f->GetRestitutionThreshold();
        r.def.density = f->GetDensity();
        r.def.isSensor = f->IsSensor();
        r.def.filter = FilterOf(*f, matrix);
        out->push_back(r);
    }
    std::reverse(out->begin(), out->end());  // made oldest first, as the engine made them
    return out;
}

// userData stays at its default, so no engine pointer reaches the copy. Another body property
// needs a line here and, for twins that are kept, a setter in Follow.
b2BodyDef DefOf(const b2Body& from) {
    b2BodyDef def;
    def.type = from.GetType();
    def.position = from.GetPosition();
    def.angle = from.GetAngle();
    def.linearVelocity = from.GetLinearVelocity();
    def.angularVelocity = from.GetAngularVelocity();
    def.linearDamping = from.GetLinearDamping();
    def.angularDamping = from.GetAngularDamping();
    def.allowSleep = from.IsSleepingAllowed();
    def.awake = from.IsAwake();
    def.fixedRotation = from.IsFixedRotation();
    def.bullet = from.IsBullet();
    def.enabled = from.IsEnabled();
    def.gravityScale = from.GetGravityScale();
    return def;
}

// The caller names Def, and Joint is deduced. bodyA and bodyB stay null, as the twins they will
// point to are known only in Follow.
template <typename Def, typename Joint>
Def CommonOf(const Joint& from) {
    Def def;
    def.localAnchorA = from.GetLocalAnchorA();
    def.localAnchorB = from.GetLocalAnchorB();
    def.collideConnected = const_cast<Joint&>(from).GetCollideConnected();
    return def;
}

/// The joint as a definition, or false for a kind the copy does not know.
bool JointOf(const b2Joint& from, JointRecord& out) {
    switch (from.GetType()) {
        case e_weldJoint: {
            const auto& j = static_cast<const b2WeldJoint&>(from);
            auto def = CommonOf<b2WeldJointDef>(j);
            def.referenceAngle = j.GetReferenceAngle();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            // The assignment also picks the variant's alternative, by which Follow creates a joint
            // of the right kind.
            out.def = def;
            return true;
        }
        case e_revoluteJoint: {
            const auto& j = static_cast<const b2RevoluteJoint&>(from);
            auto def = CommonOf<b2RevoluteJointDef>(j);
            def.referenceAngle = j.GetReferenceAngle();
            def.enableLimit = j.IsLimitEnabled();
            def.lowerAngle = j.GetLowerLimit();
            def.upperAngle = j.GetUpperLimit();
            def.enableMotor = j.IsMotorEnabled();
            def.motorSpeed = j.GetMotorSpeed();
            def.maxMotorTorque = j.GetMaxMotorTorque();
            out.def = def;
            return true;
        }
        case e_distanceJoint: {
            const auto& j = static_cast<const b2DistanceJoint&>(from);
            auto def = CommonOf<b2DistanceJointDef>(j);
            def.length = j.GetLength();
            def.minLength = j.GetMinLength();
            def.maxLength = j.GetMaxLength();
            def.stiffness = j.GetStiffness();
            def.damping = j.GetDamping();
            out.def = def;
            return true;
        }
        // `out` keeps its default definition here, so the caller has to drop the record on false,
        // as Take does.
        default:
            return false;
    }
}

/// Joints are told apart by their addresses, in list order.
uint64_t JointsKeyOf(const b2World& world) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const b2Joint* j = world.GetJointList(); j; j = j->GetNext()) Mix(h, &j, sizeof j);
    return h;
}

}  // namespace

// The shared lists are held by shared_ptr, so the earlier record may be dropped once this returns.
PhysicsRecord Take(const PhysicsWorld& physics, const PhysicsRecord* before) {
    const b2World& source = physics.Box2DWorld();
    PhysicsRecord record;
    record.gravity = source.GetGravity();
    record.velocityIterations = physics.VelocityIterations();
    record.positionIterations = physics.PositionIterations();

    std::unordered_map<uint64_t, const BodyRecord*> earlier;
    if (before)
        for (const BodyRecord& b : before->bodies) earlier[b.key] = &b;
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        BodyRecord r;
        r.key = KeyOf(*body);
        r.shapes = ShapesOf(*body);
        r.def = DefOf(*body);
        // Taken as it stands, since a body's mass can be set apart from its densities; Follow
        // compares it with the twin's.
        body->GetMassData(&r.mass);
        if (const PhysicsBody* pb = PhysicsWorld::BodyOf(*body)) {
            r.pushedForce = ToB2(pb->pushedForce);
            r.pushedTorque = pb->pushedTorque;
        }
        auto same = earlier.find(r.key);
        // The key finds the same body, and the hash shows that its fixtures are unchanged. The
        // count of skipped shapes is carried over because the shared list does not hold it.
        if (same != earlier.end() && same->second->shapes == r.shapes) {
            r.fixtures = same->second->fixtures;
            r.skippedShapes = same->second->skippedShapes;
        } else {
            r.fixtures = FixturesOf(*body, physics.Matrix(), r.skippedShapes);
        }
        record.bodies.push_back(std::move(r));
    }
    // Box2D lists bodies and fixtures newest first. The copy makes them in
    // the engine's order, oldest first, so its proxies, contact lists and
    // pair order are the engine's: the cost of finding pairs depends on it.
    std::reverse(record.bodies.begin(), record.bodies.end());

    record.jointsKey = JointsKeyOf(source);
    // A record that was never filled has no joint list, so the pointer is tested as well as the
    // key.
    if (before && before->joints && before->jointsKey == record.jointsKey) {
        record.joints = before->joints;
        return record;
    }
    auto joints = std::make_shared<std::vector<JointRecord>>();
    for (const b2Joint* j = source.GetJointList(); j; j = j->GetNext()) {
        JointRecord r;
        auto* joint = const_cast<b2Joint*>(j);
        r.bodyA = KeyOf(*joint->GetBodyA());
        r.bodyB = KeyOf(*joint->GetBodyB());
        if (JointOf(*j, r)) joints->push_back(r);
    }
    record.joints = joints;
    return record;
}

// Works by mark and sweep: all twins are unmarked, those the record names are marked and brought
// in line, and the rest are destroyed. A kept twin holds on to its contacts, which a rebuild would
// lose. Must not run inside a step of this world, when Box2D allows no creating or destroying.
void BareBox2D::Follow(const PhysicsRecord& record) {
    if (!world) world = std::make_unique<b2World>(record.gravity);
    velocityIterations = record.velocityIterations;
    positionIterations = record.positionIterations;
    for (auto& [key, twin] : mTwins) twin.seen = false;

    bool rebuiltAny = false;
    // `joints` is not reset here, since its count still holds when the early return below leaves
    // the joints alone.
    bodies = fixtures = 0;
    skipped = 0;
    for (const BodyRecord& r : record.bodies) {
        // A key met for the first time gets an empty Twin, whose null body leads to the rebuild.
        Twin& twin = mTwins[r.key];
        twin.seen = true;
        ++bodies;
        fixtures += int(r.fixtures->size());
        skipped += r.skippedShapes;
        b2Body* b = twin.body;
        if (!b || twin.shapes != r.shapes) {
            if (b) world->DestroyBody(b);  // its joints go with it
            // The definition already carries pose, speeds and flags, so the setters of the other
            // branch are not needed.
            b = twin.body = world->CreateBody(&r.def);
            twin.shapes = r.shapes;
            for (const FixtureRecord& f : *r.fixtures) {
                b2FixtureDef def = f.def;
                // CreateFixture clones the shape, so a pointer into the record only has to last
                // for the call.
                def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, f.shape);
                b->CreateFixture(&def);
            }
            rebuiltAny = true;
        } else {
            if (b->GetType() != r.def.type) b->SetType(r.def.type);
            // SetTransform updates the broad phase, so a twin already in place is spared that. The
            // comparison is exact and catches even a slight drift left by the copy's own step.
            if (b->GetPosition() != r.def.position || b->GetAngle() != r.def.angle)
                b->SetTransform(r.def.position, r.def.angle);
            b->SetLinearVelocity(r.def.linearVelocity);
            b->SetAngularVelocity(r.def.angularVelocity);
            b->SetLinearDamping(r.def.linearDamping);
            b->SetAngularDamping(r.def.angularDamping);
            b->SetGravityScale(r.def.gravityScale);
            b->SetBullet(r.def.bullet);
            b->SetSleepingAllowed(r.def.allowSleep);
            if (b->IsFixedRotation() != r.def.fixedRotation) b->SetFixedRotation(r.def.fixedRotation);
            if (b->IsEnabled() != r.def.enabled) b->SetEnabled(r.def.enabled);
        }
        // The mass comes after fixtures, type and fixed rotation, because Box2D recomputes it from
        // the densities when those change. b2MassData is four floats without padding, so its bytes
        // can be compared. SetMassData acts on dynamic bodies alone.
        if (r.def.type == b2_dynamicBody) {
            b2MassData mass;
            b->GetMassData(&mass);
            if (std::memcmp(&mass, &r.mass, sizeof mass) != 0) b->SetMassData(&r.mass);
        }
        // Creating fixtures or setting speeds may have woken it.
        if (b->IsAwake() != r.def.awake) b->SetAwake(r.def.awake);
        // Putting a body to sleep clears its forces, so the pushes have to follow the sleep state.
        // `false` keeps the calls from waking the body.
        if (b->IsAwake()) {
            b->ApplyForceToCenter(r.pushedForce, false);
            b->ApplyTorque(r.pushedTorque, false);
        }
    }
    // Twins still unmarked belong to bodies the record does not name. Destroying one takes its
    // joints along, hence rebuiltAny.
    for (auto it = mTwins.begin(); it != mTwins.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        world->DestroyBody(it->second.body);
        rebuiltAny = true;
        it = mTwins.erase(it);
    }

    // Rebuilding one body also destroys its joints to untouched neighbours, so the whole set is
    // made anew unless no body was created or destroyed and the engine's list is the same.
    if (!rebuiltAny && mJointsKey == record.jointsKey) return;
    for (b2Joint* j = world->GetJointList(); j;) {
        // Read first, because DestroyJoint frees the joint.
        b2Joint* next = j->GetNext();
        world->DestroyJoint(j);
        j = next;
    }
    joints = 0;
    for (const JointRecord& r : *record.joints) {
        auto a = mTwins.find(r.bodyA), b = mTwins.find(r.bodyB);
        if (a == mTwins.end() || b == mTwins.end()) {
            ++skipped;
            continue;
        }
        // The visitor takes the definition by value, so the twins' pointers go into a copy and the
        // shared record stays as it was.
        std::visit(
            [&](auto def) {
                def.bodyA = a->second.body;
                def.bodyB = b->second.body;
                world->CreateJoint(&def);
            },
            r.def);
        ++joints;
    }
    mJointsKey = record.jointsKey;
}

}  // namespace lg::bench
