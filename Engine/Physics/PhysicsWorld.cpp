/*
 * Runs a Box2D world on behalf of the engine's physics components and carries poses between the
 * two. Registering a component mostly files it in a list and raises a flag in mSync, and Sync
 * later turns those flags into Box2D calls. FixedStep then steps the world, copies moved bodies
 * into their Transforms and delivers the contacts noted along the way. Each PhysicsBody remembers
 * the pose last written from Box2D and the pose last read from its object, which is how either
 * side's movement is noticed. Registration must happen between steps, which the asserts check.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Json/JsonRead.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Joint2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace lg {
namespace {

constexpr const char* kSettings = "Settings/Physics";
constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

/// The world matrix of one parent and its inverse, kept while the parent and
/// those above it stay unwritten: bodies written back one after another
/// under one parent share them. For a single pass that re-parents nothing.
class ParentFrame {
public:
    /// What parent.LocalToWorld() gives now.
    const Affine& ToWorld(const Transform& parent) {
        // A hit needs the same parent and no write since mAt, so ten siblings written in a row
        // cost one inverse. If that parent is itself written in between, the next call computes
        // both matrices again.
        if (&parent != mParent || parent.ChangedSince(mAt)) {
            mParent = &parent;
            mToWorld = parent.LocalToWorld();
            mToLocal = mToWorld.Inverse();
            mAt = Transform::Clock();
        }
        return mToWorld;
    }
    /// What parent.WorldToLocal() gives now.
    const Affine& ToLocal(const Transform& parent) {
        // Refreshes the pair first, so the inverse belongs to the parent asked about now and not
        // to the one before.
        ToWorld(parent);
        return mToLocal;
    }

private:
    const Transform* mParent = nullptr;
    uint64_t mAt = 0;
    Affine mToWorld, mToLocal;
};

// The object's own scale is not looked at, only those above it. The comparison is exact and
// signed: (2, 2) passes, while (1, -1) fails because it mirrors.
bool EvenlyScaledAbove(const SceneObject& o) {
    for (const SceneObject* p = o.Parent(); p; p = p->Parent())
        if (Vec2 s = p->GetTransform().LocalScale(); s.x != s.y) return false;
    return true;
}

}  // namespace

b2BodyType ToB2(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    // Placed after the switch so that a value outside the enum also gives a dynamic body.
    return b2_dynamicBody;
}

float GeometricRadius(const b2Shape& shape) {
    // A polygon's skin is not part of its shape; a rounded stroke piece's
    // radius, larger than the skin, is.
    if (shape.GetType() == b2Shape::e_polygon) return shape.m_radius > b2_polygonRadius ? shape.m_radius : 0.0f;
    return shape.m_radius;
}

/// Box2D's callbacks into us: the layer filter, and the joints it destroys
/// together with a body.
class PhysicsWorld::Listener : public b2ContactFilter,
                               public b2ContactListener,
                               public b2DestructionListener {
public:
    explicit Listener(PhysicsWorld& world) : mWorld(world) {}

    // Box2D asks this when it is about to create a contact or when a fixture was flagged for
    // refiltering, so changing the matrix does not by itself end contacts that already exist. A
    // fixture without a collider on either side collides with nothing.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        return ca && cb && mWorld.mMatrix.Collide(ca->mLayer, cb->mLayer);
    }
    // Box2D calls this for joints that go down with a body, not for those destroyed by an explicit
    // DestroyJoint. The pointer comparison keeps a component that already holds another joint from
    // losing it. Clearing mJoint prevents a dangling pointer, and the dirty flag leaves the joint
    // for Sync to look at.
    void SayGoodbye(b2Joint* joint) override {
        auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
        if (j && j->mJoint == joint) {
            j->mJoint = nullptr;
            j->mDirty = true;
            mWorld.mSync.JointsChanged();
        }
    }
    void SayGoodbye(b2Fixture*) override {}
    // Called inside the step: they only take notes.
    void BeginContact(b2Contact* contact) override { mWorld.mContacts.NoteBegin(contact); }
    void EndContact(b2Contact* contact) override { mWorld.mContacts.NoteEnd(contact); }

private:
    PhysicsWorld& mWorld;
};

// Members are built in declaration order, so the listener exists before mMatrix; that works
// because its constructor only stores the reference. Every early return below leaves a usable
// world with the default gravity and iteration counts.
PhysicsWorld::PhysicsWorld()
    : mWorld(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      mListener(std::make_unique<Listener>(*this)),
      mMatrix(CollisionMatrix::FromSettings()) {
    mWorld->SetContactFilter(mListener.get());
    mWorld->SetContactListener(mListener.get());
    mWorld->SetDestructionListener(mListener.get());

    if (!Resources::Exists<JsonAsset>(kSettings)) return;
    std::string error;
    auto asset = Resources::Load<JsonAsset>(kSettings, &error);
    if (!asset) {
        Log::Error("{}", error);
        return;
    }
    const nlohmann::json& j = asset->json;
    if (j.contains("gravity")) {
        const auto& g = j["gravity"];
        std::optional<float> x, y;
        // Both values stay empty unless the array has exactly two elements, and one bad element
        // rejects the pair: [0, "a"] leaves the default gravity whole instead of changing x alone.
        if (g.is_array() && g.size() == 2) x = JsonFloat(g[0]), y = JsonFloat(g[1]);
        if (x && y && shapes::InRange({*x, *y}))
            mWorld->SetGravity({*x, *y});
        else
            Log::Error("{}: \"gravity\" must be [x, y] in metres per second squared", kSettings);
    }
    // A missing key keeps the default silently; a value such as 0 or 101 keeps it too, but logs an
    // error.
    auto iterations = [&](const char* key, int& out) {
        if (!j.contains(key)) return;
        if (std::optional<int> n = JsonInt(j[key]); n && *n >= 1 && *n <= 100)
            out = *n;
        else
            Log::Error("{}: \"{}\" must be a whole number from 1 to 100", kSettings, key);
    };
    iterations("velocityIterations", mVelocityIterations);
    iterations("positionIterations", mPositionIterations);
}

PhysicsWorld::~PhysicsWorld() {
    // Components are normally gone by now (scenes unload before systems);
    // any still registered must not point into a dead world.
    for (Rigidbody2D* rb : mRigidbodies)
        if (rb) rb->mPhysics = nullptr, rb->mBody = nullptr;
    for (Collider2D* c : mColliders)
        if (c) c->mPhysics = nullptr, c->mBody = nullptr, c->mFixtures.clear(), c->mCoveredBy = nullptr;
    for (Joint2D* j : mJoints)
        if (j) j->mPhysics = nullptr, j->mJoint = nullptr;
    // Members are destroyed in reverse order, so mListener goes before mWorld. Detaching it here
    // leaves the world no pointer to a dead object.
    mWorld->SetDestructionListener(nullptr);
    mWorld->SetContactListener(nullptr);
    mWorld->SetContactFilter(nullptr);
}

Vec2 PhysicsWorld::Gravity() const {
    return FromB2(mWorld->GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    if (!shapes::InRange(gravity)) {
        Log::Error("PhysicsWorld: gravity ({}, {}) refused: not a finite value", gravity.x,
                   gravity.y);
        return;
    }
    mWorld->SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so a resting stack would ignore the new
    // value until something touched it.
    for (auto& b : mBodies) b->body->SetAwake(true);
}

void PhysicsWorld::SetMatrix(const CollisionMatrix& matrix) {
    if (matrix == mMatrix) return;
    mMatrix = matrix;
    mSync.MatrixChanged();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Works on a copy because SetMatrix compares against mMatrix: edited in place, the two would
    // be equal and MatrixChanged would not be called.
    CollisionMatrix m = mMatrix;
    m.Set(a, b, collide);
    SetMatrix(m);
}

bool PhysicsWorld::Locked() const {
    return mWorld->IsLocked();
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Rigidbody2D& rb) {
    assert(!Locked());
    rb.mPhysics = this;
    rb.mId = mNextId++;
    mRigidbodies.push_back(&rb);
    // The first Rigidbody2D of an object owns the map entry. A second one stays in the list with
    // an id, but no body is made for it here.
    auto [it, fresh] = mRigidbodyOf.emplace(&rb.Owner(), &rb);
    if (!fresh) {
        Log::Error("{}: a second Rigidbody2D on one object is ignored", rb.Owner().Path());
        return;
    }
    MakeBody(rb.Owner(), &rb);
    mSync.BodiesChanged();
}

void PhysicsWorld::Remove(Rigidbody2D& rb) {
    assert(!Locked());
    // The velocities must be read before DestroyBody, since the b2Body is gone afterwards. Box2D
    // turns in radians, the component in degrees.
    if (rb.mBody) {
        // Kept for the next time the body is made.
        rb.mVelocity = FromB2(rb.mBody->body->GetLinearVelocity());
        rb.mAngularVelocity = rb.mBody->body->GetAngularVelocity() * kRadToDeg;
        DestroyBody(*rb.mBody);
    }
    auto slot = std::find(mRigidbodies.begin(), mRigidbodies.end(), &rb);
    // The slot is emptied rather than erased, which keeps the id order and spares the vector a
    // shift; the holes are closed later.
    if (slot != mRigidbodies.end()) *slot = nullptr, mSync.ListsHaveHoles();
    auto it = mRigidbodyOf.find(&rb.Owner());
    // An ignored second Rigidbody2D finds the first one's entry here and must leave it alone.
    if (it != mRigidbodyOf.end() && it->second == &rb) mRigidbodyOf.erase(it);
    rb.mPhysics = nullptr;
    mSync.BodiesChanged();
    mSync.JointsChanged();
}

void PhysicsWorld::Add(Collider2D& c) {
    assert(!Locked());
    c.mPhysics = this;
    c.mId = mNextId++;
    c.mIndex = mColliders.size();
    c.mLayer = c.Owner().Layer();
    // The pair holds the object's id and its collider count. With mNextId at 7, an object's first
    // collider gets id 7 and the object id 8; its second collider gets id 9 and shares object id
    // 8.
    auto [ids, fresh] = mObjectIds.try_emplace(&c.Owner(), 0, 0);
    if (fresh) ids->second.first = mNextId++;
    ++ids->second.second;
    c.mObjectId = ids->second.first;
    // No body is looked up here. The collider waits for Sync, so several components added together
    // are handled in one go.
    c.mNeedsBody = true;
    c.mShapeDirty = true;
    c.mRefusal.clear();
    mColliders.push_back(&c);
    mSync.CollidersChanged();
    mSync.ColliderWaits();
}

void PhysicsWorld::Remove(Collider2D& c) {
    assert(!Locked());
    Detach(c);
    // A collider removed while still waiting must take back the wait that Add announced.
    if (c.mNeedsBody) mSync.ColliderAttached();
    c.mNeedsBody = false;
    // mIndex leads straight to the slot without a search; the check makes sure the slot still
    // holds this collider before it is emptied.
    if (c.mIndex < mColliders.size() && mColliders[c.mIndex] == &c) mColliders[c.mIndex] = nullptr;
    mSync.ListsHaveHoles();
    mSync.CollidersChanged();
    c.mPhysics = nullptr;
    auto ids = mObjectIds.find(&c.Owner());
    if (ids != mObjectIds.end() && --ids->second.second == 0) mObjectIds.erase(ids);
}

void PhysicsWorld::Add(Joint2D& j) {
    assert(!Locked());
    j.mPhysics = this;
    j.mId = mNextId++;
    j.mDirty = true;
    j.mRefusal.clear();
    mJoints.push_back(&j);
    mSync.JointsChanged();
}

void PhysicsWorld::Remove(Joint2D& j) {
    assert(!Locked());
    DestroyJoint(j);
    auto slot = std::find(mJoints.begin(), mJoints.end(), &j);
    if (slot != mJoints.end()) *slot = nullptr, mSync.ListsHaveHoles();
    j.mPhysics = nullptr;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::FixedStep(float dt) {
    const auto start = std::chrono::steady_clock::now();
    Sync();
    mWorld->Step(dt, mVelocityIterations, mPositionIterations);
    ++mSteps;
    // Forces pushed before the step belong to that step only. The flag spares the walk over all
    // bodies when nobody pushed.
    if (mPushed) {  // the step used the pushes up
        mPushed = false;
        for (auto& b : mBodies) b->pushedForce = {}, b->pushedTorque = 0;
    }
    // Transforms are written before the callbacks are delivered, so a handler that reads a
    // position sees the result of this step.
    WriteBack();
    mContacts.Collect(*mWorld, mMatrix);
    mContacts.Deliver();
    mLastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const PhysicsBody* PhysicsWorld::BodyOf(const b2Body& body) {
    return reinterpret_cast<const PhysicsBody*>(const_cast<b2Body&>(body).GetUserData().pointer);
}

void PhysicsWorld::WriteBack() {
    if (mSync.TakeWriteOrder()) SortWriteOrder();
    std::vector<PhysicsBody*>& moved = mMoved;
    moved.clear();
    ParentFrame frames;
    for (PhysicsBody* pb : mWriteOrder) {
        b2Body* b = pb->body;
        if (b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        // An exact comparison with the last written pose skips resting bodies cheaply. NaN equals
        // nothing, so a broken pose cannot leave here and reaches the range check.
        if (p.x == pb->writtenX && p.y == pb->writtenY && angle == pb->writtenAngle) continue;
        if (!shapes::InRange(FromB2(p)) || !std::isfinite(angle)) {
            // Absurd forces can still blow a body up; put it back at rest
            // where it last was instead of spreading NaN through the scene.
            Log::Error("{}: the body left the valid range and was stopped", pb->object->Path());
            b->SetTransform({pb->writtenX, pb->writtenY}, pb->writtenAngle);
            b->SetLinearVelocity({0, 0});
            b->SetAngularVelocity(0);
            continue;
        }
        // Freezing is applied after the solver: with mFreezeX and a written x of 3, a body pushed
        // to 3.2 goes back to 3 and loses its x velocity, while y stays as solved.
        if (Rigidbody2D* rb = pb->rigidbody; rb && (rb->mFreezeX || rb->mFreezeY)) {
            b2Vec2 v = b->GetLinearVelocity();
            if (rb->mFreezeX) p.x = pb->writtenX, v.x = 0;
            if (rb->mFreezeY) p.y = pb->writtenY, v.y = 0;
            b->SetTransform(p, angle);
            b->SetLinearVelocity(v);
        }
        Transform& t = pb->object->GetTransform();
        // The stamps before and after enclose the two writes below, so MovedByStep can be told
        // exactly which changes the step made itself.
        uint64_t before = t.Stamp();
        const Transform* parent = t.Parent();
        // Parents come first in mWriteOrder, so the parent's inverse already includes its own
        // move. Under an unturned, unscaled parent at (10, 0), a body at (12, 1) gets the local
        // position (2, 1).
        t.SetLocalPosition(parent ? frames.ToLocal(*parent).Apply(FromB2(p)) : FromB2(p));
        t.SetRotation(angle * kRadToDeg);
        // Under evenly scaled parents the colliders keep their place in the
        // body whatever its pose; under others they shear as it turns.
        if (EvenlyScaledAbove(*pb->object)) SyncState::MovedByStep(*pb, before, t.Stamp());
        // Taken after the freeze, so these match what the body now holds and a body at rest is
        // skipped next step.
        pb->writtenX = p.x;
        pb->writtenY = p.y;
        pb->writtenAngle = angle;
        moved.push_back(pb);
    }
    // Read back once all are written: a parent's move shifts its children.
    for (PhysicsBody* pb : moved) {
        const Transform& t = pb->object->GetTransform();
        const Transform* parent = t.Parent();
        // The position is computed back from the Transform instead of reusing the body's, because
        // the trip through the parent's matrices can round differently.
        Vec2 position = parent ? frames.ToWorld(*parent).Apply(t.LocalPosition()) : t.Position();
        MarkSynced(*pb, position, t.Rotation());
    }
}

void PhysicsWorld::MarkSynced(PhysicsBody& pb, Vec2 position, float rotation) {
    pb.syncedPosition = position;
    pb.syncedRotation = rotation;
    SyncState::PoseRead(pb);
}

void PhysicsWorld::Teleport(PhysicsBody& pb, Vec2 position, float rotation) {
    b2Body* b = pb.body;
    // Sleeping bodies would neither leave nor meet a body that jumps.
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
    b->SetTransform(ToB2(position), rotation * kDegToRad);
    SyncState::Teleported(pb);
    // Must follow SetTransform, which moves the fixtures' boxes: the contact loop above woke the
    // neighbours at the old place, this one wakes those at the new.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) WakeAround(*f);
    // Read from the body, not from the arguments, so that WriteBack's exact comparison holds until
    // the body really moves.
    pb.writtenX = b->GetPosition().x;
    pb.writtenY = b->GetPosition().y;
    pb.writtenAngle = b->GetAngle();
    const Transform& t = pb.object->GetTransform();
    MarkSynced(pb, t.Position(), t.Rotation());
}

void PhysicsWorld::WakeAround(b2Fixture& fixture) {
    b2Body* own = fixture.GetBody();
    if (own->GetType() == b2_dynamicBody) {
        own->SetAwake(true);
        return;  // awake, it finds its own contacts
    }
    struct Wake : b2QueryCallback {
        b2Body* own;
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody() != own && f->GetBody()->GetType() == b2_dynamicBody)
                f->GetBody()->SetAwake(true);
            // Returning true continues the query; false would stop it after the first fixture.
            return true;
        }
    } wake;
    wake.own = own;
    mWorld->QueryAABB(&wake, fixture.GetAABB(0));
}

void PhysicsWorld::SortWriteOrder() {
    mWriteOrder.clear();
    for (auto& b : mBodies) {
        int depth = 0;
        for (SceneObject* o = b->object->Parent(); o; o = o->Parent()) ++depth;
        b->depth = depth;
        mWriteOrder.push_back(b.get());
    }
    // Roots have depth 0. The stable sort keeps id order within a depth, so the order is the same
    // on each run: bodies 1 to 4 with depths 1, 0, 2, 0 are written as 2, 4, 1, 3.
    std::stable_sort(
        mWriteOrder.begin(), mWriteOrder.end(),
        [](const PhysicsBody* a, const PhysicsBody* b) { return a->depth < b->depth; });
}

}  // namespace lg
