#pragma once
// The 2D physics of a world: a Box2D world stepped at the fixed step, kept in
// line with the Rigidbody2D, collider and joint components. Made on first use
// by World::System<PhysicsWorld>() (components do it when enabled).
//
// Each fixed step, after the components' OnFixedUpdate:
//   1. Sync: bodies, fixtures and joints that components added, removed or
//      changed are handed over in one batch; objects moved by code teleport
//      their bodies; changed scales and layers rebuild or refilter shapes.
//      What Sync reads again, and when, is the rule of SyncState.h.
//   2. Box2D steps.
//   3. Moved bodies write their pose to their objects' Transforms.
//   4. Contact and trigger callbacks are delivered (ContactTracker).
// Box2D is never changed while it steps: every change goes through Sync,
// which runs only between steps (and before queries).
//
// Settings come from "Settings/Physics" (gravity, solver iterations) and the
// collision matrix from "Settings/Layers".

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/WorldSystem.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/ContactTracker.h"
#include "Engine/Physics/RaycastHit2D.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/Physics/SyncState.h"

class b2Body;
class b2Fixture;
struct b2MassData;
class b2World;

namespace lg {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class SceneObject;
struct PhysicsBody;

class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    const CollisionMatrix& Matrix() const { return mMatrix; }
    void SetMatrix(const CollisionMatrix& matrix);
    bool LayersCollide(int a, int b) const { return mMatrix.Collide(a, b); }
    void SetLayersCollide(int a, int b, bool collide);

    // ---- Queries (Physics2D forwards here)
    bool CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask,
                    QueryTriggers triggers, RaycastHit2D* hit);
    bool Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                 QueryTriggers triggers, RaycastHit2D* hit);
    Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask, QueryTriggers triggers);
    /// Appends every collider that overlaps the circle, each once, in id order.
    size_t OverlapCircleAll(Vec2 centre, float radius, LayerMask mask, QueryTriggers triggers,
                            std::vector<Collider2D*>& out);
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers);

    /// Hands every pending change to Box2D now. Runs by itself before each
    /// step and query; a no-op while Box2D steps.
    void Sync();
    /// Syncs when colliders wait for a body or this body's mass is stale.
    void SyncMassOf(PhysicsBody& body);

    // ---- For the physics components: their enable and disable hooks, and
    // the setters whose change Sync hands over (or that move a body at once).
    void Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    void Add(Joint2D& j);
    void Remove(Joint2D& j);
    /// A collider's shape or material changed: it is checked at the next Sync.
    void ColliderChanged() { mSync.CollidersChanged(); }
    /// Drops the Box2D joint; it is made anew before the next step.
    void RebuildJoint(Joint2D& j);
    /// Moves the body and records that body and object agree.
    void Teleport(PhysicsBody& body, Vec2 position, float rotation);
    /// Some body carries a force or torque for the coming step.
    void NotePush() { mPushed = true; }

    size_t BodyCount() const { return mBodies.size(); }
    /// The engine's side of a Box2D body (its user data), or null.
    static const PhysicsBody* BodyOf(const b2Body& body);
    uint64_t StepCount() const { return mSteps; }
    /// The wall-clock time the last fixed step took, sync to callbacks, in
    /// seconds: what tools watch for stalls.
    double LastStepSeconds() const { return mLastStepSeconds; }
    size_t TouchingPairCount() const { return mContacts.PairCount(); }
    /// The Box2D world itself, read-only: benchmarks copy it to compare our
    /// step with a bare one of the same bodies.
    const b2World& Box2DWorld() const { return *mWorld; }
    int VelocityIterations() const { return mVelocityIterations; }
    int PositionIterations() const { return mPositionIterations; }

private:
    class Listener;

    bool Locked() const;

    // Sync's parts.
    void DropDead();
    /// A broad phase left empty starts again as a fresh world's would.
    void RestartEmptyBroadPhase();
    void ResolveBodies();
    PhysicsBody* BodyFor(SceneObject& object);
    PhysicsBody& MakeBody(SceneObject& object, Rigidbody2D* rb);
    void DestroyBody(PhysicsBody& body);
    void Detach(Collider2D& c);
    void DestroyFixtures(Collider2D& c, size_t from);
    void SyncPoses();
    void SyncShapes();
    /// The checks of each of the run's colliders: layer, placement, material.
    void SyncRun(SyncState::Run& run);
    void BuildShapes(Collider2D& c, const Affine& toBody, float radiusScale);
    /// The collider of the same object and body that holds the circle `c`
    /// whole (see CircleCollider2D.h), or null.
    Collider2D* CoverFor(Collider2D& c);
    void SetCover(Collider2D& c, Collider2D* cover);
    /// Every circle `cover` covers gets a shape of its own again.
    void Uncover(Collider2D& cover);
    static b2MassData EvenMass(const PhysicsBody& body);
    void ApplyMaterial(Collider2D& c);
    void ApplyMass(PhysicsBody& body);
    void SyncJoints();
    void BuildJoint(Joint2D& j);
    void DestroyJoint(Joint2D& j);
    void CompactLists();
    void SortWriteOrder();
    b2Body& Ground();

    /// `position` and `rotation`: the object's world pose as read now.
    void MarkSynced(PhysicsBody& body, Vec2 position, float rotation);
    /// Wakes the dynamic bodies that a change to this fixture may concern:
    /// Box2D leaves sleeping bodies alone even when a static shape moves,
    /// appears or changes layer next to them.
    void WakeAround(b2Fixture& fixture);

    // After the step.
    void WriteBack();

    // Queries' common part: the fixtures whose box meets `lower`..`upper`,
    // filtered by layer, triggers and the owner being alive.
    void Candidates(Vec2 lower, Vec2 upper, LayerMask mask, QueryTriggers triggers,
                    std::vector<b2Fixture*>& out);

    std::unique_ptr<b2World> mWorld;
    std::unique_ptr<Listener> mListener;
    CollisionMatrix mMatrix;
    int mVelocityIterations = 8;
    int mPositionIterations = 3;

    std::vector<Rigidbody2D*> mRigidbodies;             // in id order; null where removed
    std::vector<Collider2D*> mColliders;                // in id order; null where removed
    std::vector<Joint2D*> mJoints;                      // in id order; null where removed
    std::vector<std::unique_ptr<PhysicsBody>> mBodies;  // in id order
    std::vector<PhysicsBody*> mWriteOrder;              // parents first
    std::vector<PhysicsBody*> mMoved;                   // scratch of WriteBack
    std::vector<Shape2D> mShapeScratch;
    std::vector<b2Fixture*> mQueryScratch;
    // Lookups only; nothing iterates these, so their order never matters.
    std::unordered_map<const SceneObject*, Rigidbody2D*> mRigidbodyOf;
    std::unordered_map<const SceneObject*, PhysicsBody*> mStaticBodyOf;
    // Ids of the objects that have colliders, and how many: the id goes with
    // the last collider, so an address used again never inherits it.
    std::unordered_map<const SceneObject*, std::pair<uint64_t, int>> mObjectIds;

    ContactTracker mContacts;
    SyncState mSync;            // what Sync owes Box2D, and when it reads again
    b2Body* mGround = nullptr;  // the fixed end of joints without a connected body
    uint64_t mNextId = 1;
    uint64_t mSteps = 0;
    double mLastStepSeconds = 0.0;
    bool mPushed = false;  // some body carries a push for the coming step
    bool mBroadPhaseUsed = false;  // shapes were added since the broad phase was new
};

}  // namespace lg
