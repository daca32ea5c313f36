// PhysicsWorld::Sync: brings Box2D in line with the components, in one batch
// between steps.

#include <algorithm>
#include <cassert>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Joint2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace lg {
namespace {

/// A collider's placement in its body counts as moved past this much, so
/// the rounding of a turning body does not rebuild its shapes every step.
/// The offset's rounding grows with the distance from the origin.
constexpr float kFrameTolerance = 1e-5f;

bool Near(const Affine& a, const Affine& b, Vec2 where) {
    auto close = [](float x, float y, float tolerance) { return std::fabs(x - y) <= tolerance; };
    float far = kFrameTolerance * (1.0f + std::max(std::fabs(where.x), std::fabs(where.y)));
    return close(a.a, b.a, kFrameTolerance) && close(a.b, b.b, kFrameTolerance) &&
           close(a.c, b.c, kFrameTolerance) && close(a.d, b.d, kFrameTolerance) &&
           close(a.tx, b.tx, far) && close(a.ty, b.ty, far);
}

/// What a body whose colliders give no mass weighs, in kilograms.
constexpr float kMassWithoutDensity = 1.0f;

void AddMass(b2MassData& sum, const b2MassData& piece) {
    sum.mass += piece.mass;
    sum.center += piece.mass * piece.center;
    sum.I += piece.I;
}

/// A thin rod from a to b of mass `perLength` per metre, its inertia about the body's origin.
b2MassData Rod(b2Vec2 a, b2Vec2 b, float perLength) {
    b2MassData rod;
    float length = b2Distance(a, b);
    rod.mass = perLength * length;
    rod.center = 0.5f * (a + b);
    rod.I = rod.mass * (length * length / 12.0f + b2Dot(rod.center, rod.center));
    return rod;
}

b2MassData CircleMass(const Shape2D& circle, float density) {
    b2CircleShape shape;
    shape.m_p = ToB2(circle.points[0]);
    shape.m_radius = circle.radius;
    b2MassData md;
    shape.ComputeMass(&md, density);
    return md;
}

}  // namespace

/// Mass spread evenly over the shapes, edges counted as thin rods, for a
/// body whose colliders have no density.
b2MassData PhysicsWorld::EvenMass(const PhysicsBody& body) {
    b2MassData md;
    md.mass = 0;
    md.center.SetZero();
    md.I = 0;
    for (const Collider2D* c : body.colliders) {
        if (c->mCoveredBy) AddMass(md, CircleMass(c->mCoveredShape, 1.0f));
        for (const auto& slot : c->mFixtures) {
            const Shape2D& s = slot.shape;
            if (s.kind == Shape2D::Kind::Segment) {
                AddMass(md, Rod(ToB2(s.points[0]), ToB2(s.points[1]), 1.0f));
            } else if (s.kind == Shape2D::Kind::Stroke) {
                // A piece of a thick edge weighs as the rod it is drawn along.
                Vec2 a = s.points[0], b = s.points[0];
                for (int i = 0; i < s.count; ++i)
                    for (int k = i + 1; k < s.count; ++k)
                        if ((s.points[k] - s.points[i]).LengthSquared() > (b - a).LengthSquared())
                            a = s.points[i], b = s.points[k];
                AddMass(md, Rod(ToB2(a), ToB2(b), 1.0f));
            } else {
                b2MassData piece;
                slot.fixture->GetShape()->ComputeMass(&piece, 1.0f);
                AddMass(md, piece);
            }
        }
    }
    if (md.mass > 0) md.center *= 1.0f / md.mass;
    return md;
}

namespace {

/// The density the collider's fixtures carry: edges, thin or thick, add no mass.
float FixtureDensity(const Collider2D& c, const Shape2D& s) {
    return s.kind == Shape2D::Kind::Segment || s.kind == Shape2D::Kind::Stroke ? 0.0f : c.Density();
}

float RadiusScale(const Affine& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

}  // namespace

void PhysicsWorld::Sync() {
    if (Locked()) return;
    DropDead();
    RestartEmptyBroadPhase();
    ResolveBodies();
    SyncPoses();
    SyncShapes();
    for (auto& b : mBodies)
        if (b->massDirty) ApplyMass(*b);
    if (mSync.TakeRefilter()) {
        for (Collider2D* c : mColliders)
            if (c)
                for (auto& slot : c->mFixtures) slot.fixture->Refilter();
    }
    SyncJoints();
    if (mSync.TakeHoles()) CompactLists();
    // Pair what moved or changed now, so the step sees it touching at once
    // (Box2D itself would pair a changed body only after the step).
    const_cast<b2ContactManager&>(mWorld->GetContactManager()).FindNewContacts();
    if (mWorld->GetProxyCount() > 0) mBroadPhaseUsed = true;
}

void PhysicsWorld::RestartEmptyBroadPhase() {
    // Box2D's broad phase hands out proxy ids from a free list and keeps its
    // grown node pool when it empties. Which of two new proxies gets the lower
    // id decides how their pair is made and in which order contacts are
    // listed, solved and reported, so a level placed after another one (a
    // replay, the next level) would not play exactly as the same level
    // placed in a fresh world. Once the last shape is gone the broad phase
    // holds nothing that points anywhere (no proxy, so no contact either),
    // and a new one starts from the same state as a fresh world's.
    if (!mBroadPhaseUsed || mWorld->GetProxyCount() != 0) return;
    auto& broadPhase = const_cast<b2ContactManager&>(mWorld->GetContactManager()).m_broadPhase;
    broadPhase.~b2BroadPhase();
    new (&broadPhase) b2BroadPhase();
    mBroadPhaseUsed = false;
}

void PhysicsWorld::SyncMassOf(PhysicsBody& body) {
    if (mSync.MassMayBeStale(body)) Sync();
}

void PhysicsWorld::DropDead() {
    // Destroyed components are dead at once, but their disable hooks run
    // only at the end of the frame: they must not take part before that.
    // Every death moves the runnable version, so while it holds none died.
    if (!mSync.TakeDeaths()) return;
    for (Rigidbody2D* rb : mRigidbodies)
        if (rb && !rb->IsAlive()) Remove(*rb);
    for (Collider2D* c : mColliders)
        if (c && !c->IsAlive()) Remove(*c);
    for (Joint2D* j : mJoints)
        if (j && !j->IsAlive()) Remove(*j);
}

// ---------------------------------------------------------------- bodies

PhysicsBody& PhysicsWorld::MakeBody(SceneObject& object, Rigidbody2D* rb) {
    const Transform& t = object.GetTransform();
    Vec2 position = t.Position();
    float rotation = t.Rotation();
    const bool badPose = !shapes::InRange(position) || !std::isfinite(rotation);
    if (badPose) {
        Log::Error("{}: the object's placement is not finite; its body starts at the origin",
                   object.Path());
        position = {};
        rotation = 0;
    }
    b2BodyDef def;
    def.type = rb ? ToB2(rb->mBodyType) : b2_staticBody;
    def.position = ToB2(position);
    def.angle = rotation * kDegToRad;
    if (rb) {
        def.linearVelocity = ToB2(rb->mVelocity);
        def.angularVelocity = rb->mFreezeRotation ? 0.0f : rb->mAngularVelocity * kDegToRad;
        def.linearDamping = rb->mLinearDamping;
        def.angularDamping = rb->mAngularDamping;
        def.gravityScale = rb->mGravityScale;
        def.fixedRotation = rb->mFreezeRotation;
        def.bullet = rb->mContinuous;
        def.enabled = rb->mSimulated;
    }
    auto owned = std::make_unique<PhysicsBody>();
    PhysicsBody& pb = *owned;
    pb.id = mNextId++;
    pb.rigidbody = rb;
    pb.object = &object;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&pb);
    pb.body = mWorld->CreateBody(&def);
    pb.writtenX = def.position.x;
    pb.writtenY = def.position.y;
    pb.writtenAngle = def.angle;
    pb.syncedPosition = t.Position();
    pb.syncedRotation = t.Rotation();
    SyncState::PoseRead(pb);
    pb.badPoseLogged = badPose;
    mBodies.push_back(std::move(owned));
    if (rb)
        rb->mBody = &pb;
    else
        mStaticBodyOf[&object] = &pb;
    mSync.BodyListChanged();
    return pb;
}

void PhysicsWorld::DestroyBody(PhysicsBody& pb) {
    for (Collider2D* c : pb.colliders) {
        c->mFixtures.clear();  // Box2D frees them with the body
        c->mCoveredBy = nullptr;
        c->mCovers = 0;
        c->mBody = nullptr;
        c->mShapeDirty = true;
        if (!c->mNeedsBody) c->mNeedsBody = true, mSync.ColliderWaits();
    }
    if (pb.rigidbody)
        pb.rigidbody->mBody = nullptr;
    else
        mStaticBodyOf.erase(pb.object);
    mWorld->DestroyBody(pb.body);  // joints on it say goodbye
    auto it =
        std::find_if(mBodies.begin(), mBodies.end(), [&](const auto& b) { return b.get() == &pb; });
    mBodies.erase(it);
    mSync.BodyListChanged();
}

PhysicsBody* PhysicsWorld::BodyFor(SceneObject& object) {
    for (SceneObject* o = &object; o; o = o->Parent()) {
        auto it = mRigidbodyOf.find(o);
        if (it != mRigidbodyOf.end() && it->second->mBody) return it->second->mBody;
    }
    auto it = mStaticBodyOf.find(&object);
    if (it != mStaticBodyOf.end()) return it->second;
    return &MakeBody(object, nullptr);
}

void PhysicsWorld::ResolveBodies() {
    if (mSync.TakeHierarchyChange())
        for (auto& b : mBodies) SyncState::ForgetPose(*b);
    // A second Rigidbody2D on an object takes over when the first one goes.
    for (Rigidbody2D* rb : mRigidbodies)
        if (rb && !rb->mBody) {
            auto [it, fresh] = mRigidbodyOf.emplace(&rb->Owner(), rb);
            if (it->second == rb) MakeBody(rb->Owner(), rb), mSync.BodiesChanged();
        }
    const bool all = mSync.ResolveAll();
    if (!all && mSync.Waiting() == 0) return;

    SceneObject* lastObject = nullptr;
    PhysicsBody* lastBody = nullptr;
    for (Collider2D* c : mColliders) {
        if (!c || (!all && !c->mNeedsBody)) continue;
        SceneObject* o = &c->Owner();
        PhysicsBody* target = o == lastObject ? lastBody : BodyFor(*o);
        lastObject = o;
        lastBody = target;
        if (target != c->mBody) {
            Detach(*c);
            c->mBody = target;
            target->colliders.push_back(c);
            c->mShapeDirty = true;
            mSync.CollidersChanged();
        }
        if (c->mNeedsBody) c->mNeedsBody = false, mSync.ColliderAttached();
    }
    mSync.Resolved();
}

void PhysicsWorld::Detach(Collider2D& c) {
    PhysicsBody* pb = c.mBody;
    if (!pb) return;
    DestroyFixtures(c, 0);
    mSync.CollidersChanged();
    auto& list = pb->colliders;
    list.erase(std::find(list.begin(), list.end(), &c));
    c.mBody = nullptr;
    if (!pb->rigidbody && list.empty()) DestroyBody(*pb);
}

void PhysicsWorld::SyncPoses() {
    for (auto& owned : mBodies) {
        PhysicsBody& pb = *owned;
        if (!SyncState::PoseMayHaveChanged(pb)) continue;
        SyncState::PoseRead(pb);
        const Transform& t = pb.object->GetTransform();
        Vec2 p = t.Position();
        float r = t.Rotation();
        if (p == pb.syncedPosition && r == pb.syncedRotation) continue;
        if (!shapes::InRange(p) || !std::isfinite(r)) {
            if (!pb.badPoseLogged)
                Log::Error("{}: moved to a placement that is not finite; the body stays",
                           pb.object->Path());
            pb.badPoseLogged = true;
            continue;
        }
        pb.badPoseLogged = false;
        Teleport(pb, p, r);
    }
}

// ---------------------------------------------------------------- shapes

void PhysicsWorld::SyncShapes() {
    if (mSync.TakeRegroup()) {
        // Regroup every collider; the new runs are all checked below.
        mSync.Runs().clear();
        for (size_t i = 0; i < mColliders.size(); ++i) {
            Collider2D* c = mColliders[i];
            if (!c || !c->mBody) {
                mSync.CollidersChanged();  // a hole, gone with the compaction
                continue;
            }
            mSync.AddToRuns(i, c->Owner(), *c->mBody);
        }
    }
    for (SyncState::Run& run : mSync.Runs()) {
        // A body whose object was moved somewhere absurd keeps its old shapes.
        if (run.body->badPoseLogged) continue;
        if (SyncState::RunNeedsCheck(run)) SyncRun(run);
        SyncState::RunChecked(run);
    }
}

void PhysicsWorld::SyncRun(SyncState::Run& run) {
    PhysicsBody& pb = *run.body;
    SceneObject& o = *run.object;
    // World space to the body's, from the pose body and object last agreed on.
    const Affine worldToBody = Affine::Trs(pb.syncedPosition, pb.syncedRotation, {1, 1}).Inverse();
    const Affine frame = worldToBody * o.GetTransform().LocalToWorld();
    const float radiusScale = RadiusScale(frame);
    // A change to a collider that is not a circle may cover or uncover the
    // run's circles (a thick edge grew, moved or changed its material).
    bool coverMayChange = false;
    for (size_t i = run.begin; i < run.end; ++i) {
        Collider2D* c = mColliders[i];
        if (o.Layer() != c->mLayer) {
            c->mLayer = o.Layer();
            for (auto& slot : c->mFixtures) {
                slot.fixture->Refilter();
                WakeAround(*slot.fixture);
            }
        }
        const bool rebuild = c->mShapeDirty || !Near(frame, c->mBuiltFrame, pb.syncedPosition);
        if (!rebuild && !c->mMaterialDirty) continue;
        Vec2 centre;
        float radius;
        const bool circle = c->AsCircle(centre, radius);
        if (!circle) coverMayChange = true;
        // A covered circle's material decides whether it stays covered.
        if (rebuild || (circle && c->mCoveredBy))
            BuildShapes(*c, frame, radiusScale);
        else
            ApplyMaterial(*c);
    }
    if (coverMayChange)
        for (Collider2D* c : pb.colliders) {
            Vec2 centre;
            float radius;
            // Uncovered by a cover built after it, or newly covered.
            if (&c->Owner() == &o && c->AsCircle(centre, radius) &&
                (c->mShapeDirty || CoverFor(*c) != c->mCoveredBy))
                BuildShapes(*c, frame, radiusScale);
        }
}

Collider2D* PhysicsWorld::CoverFor(Collider2D& c) {
    Vec2 centre;
    float radius;
    if (!c.mBody || !c.AsCircle(centre, radius)) return nullptr;
    for (Collider2D* e : c.mBody->colliders) {
        // Only rounded pieces cover, built and in the world as they now stand.
        if (e->mFixtures.empty() || e->mFixtures[0].shape.kind != Shape2D::Kind::Stroke) continue;
        if (&e->Owner() != &c.Owner() || e->mShapeDirty || e->mMaterialDirty) continue;
        if (e->mIsTrigger != c.mIsTrigger || e->mFriction != c.mFriction || e->mBounciness != c.mBounciness)
            continue;
        size_t hint = c.mCoveredBy == e ? c.mCoverHint : 0;
        if (e->CoversCircle(centre, radius, hint)) {
            c.mCoverHint = hint;
            return e;
        }
    }
    return nullptr;
}

void PhysicsWorld::SetCover(Collider2D& c, Collider2D* cover) {
    if (c.mCoveredBy == cover) return;
    if (c.mCoveredBy) --c.mCoveredBy->mCovers;
    if (cover) ++cover->mCovers;
    c.mCoveredBy = cover;
    if (c.mBody) c.mBody->massDirty = true;
}

void PhysicsWorld::Uncover(Collider2D& cover) {
    if (cover.mCovers == 0 || !cover.mBody) return;
    for (Collider2D* c : cover.mBody->colliders)
        if (c->mCoveredBy == &cover) {
            SetCover(*c, nullptr);
            c->mShapeDirty = true;
            mSync.CollidersChanged();
        }
}

void PhysicsWorld::DestroyFixtures(Collider2D& c, size_t from) {
    if (from == 0) {
        SetCover(c, nullptr);
        Uncover(c);
    }
    if (from >= c.mFixtures.size()) return;
    b2Body* b = c.mBody->body;
    for (size_t i = from; i < c.mFixtures.size(); ++i) b->DestroyFixture(c.mFixtures[i].fixture);
    c.mFixtures.resize(from);
    c.mBody->massDirty = true;
}

void PhysicsWorld::BuildShapes(Collider2D& c, const Affine& toBody, float radiusScale) {
    std::vector<Shape2D>& shapes = mShapeScratch;
    shapes.clear();
    std::string error;
    bool ok = c.BuildShapes(toBody, radiusScale, shapes, error);
    c.mBuiltFrame = toBody;
    c.mShapeDirty = false;
    if (!ok) {
        DestroyFixtures(c, 0);
        c.mMaterialDirty = false;
        if (error != c.mRefusal) Log::Error("{}: shape refused: {}", c.Describe(), error);
        c.mRefusal = error;
        return;
    }
    c.mRefusal.clear();

    if (Collider2D* cover = CoverFor(c); cover && shapes.size() == 1) {
        // Part of the cover's shape: no fixture, only its mass.
        DestroyFixtures(c, 0);
        SetCover(c, cover);
        c.mCoveredShape = shapes[0];
        c.mMaterialDirty = false;
        c.mBody->massDirty = true;
        return;
    }
    if (c.mCoveredBy) SetCover(c, nullptr);

    // Keep the pieces that did not change: a growing edge adds one segment.
    size_t keep = 0;
    while (keep < shapes.size() && keep < c.mFixtures.size() &&
           c.mFixtures[keep].shape == shapes[keep])
        ++keep;
    DestroyFixtures(c, keep);
    if (c.mMaterialDirty) ApplyMaterial(c);

    b2Body* body = c.mBody->body;
    b2FixtureDef def;
    def.friction = c.mFriction;
    def.restitution = c.mBounciness;
    def.isSensor = c.mIsTrigger;
    def.density = 0;  // set after, so that Box2D does not redo the mass per fixture
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    for (size_t i = keep; i < shapes.size(); ++i) {
        const Shape2D& s = shapes[i];
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (s.kind) {
            case Shape2D::Kind::Stroke:
            case Shape2D::Kind::Polygon: {
                b2Vec2 v[Shape2D::kMaxVertices];
                for (int k = 0; k < s.count; ++k) v[k] = ToB2(s.points[k]);
                polygon.Set(v, s.count);
                // A stroke piece is rounded; a polygon keeps Box2D's skin.
                if (s.kind == Shape2D::Kind::Stroke) polygon.m_radius = s.radius;
                def.shape = &polygon;
                break;
            }
            case Shape2D::Kind::Circle:
                circle.m_p = ToB2(s.points[0]);
                circle.m_radius = s.radius;
                def.shape = &circle;
                break;
            case Shape2D::Kind::Segment:
                edge.SetTwoSided(ToB2(s.points[0]), ToB2(s.points[1]));
                if (s.radius > 0) edge.m_radius = s.radius;
                def.shape = &edge;
                break;
        }
        b2Fixture* f = body->CreateFixture(&def);
        f->SetDensity(FixtureDensity(c, s));
        c.mFixtures.push_back({s, f});
        WakeAround(*f);
    }
    if (keep < shapes.size()) c.mBody->massDirty = true;
}

void PhysicsWorld::ApplyMaterial(Collider2D& c) {
    c.mMaterialDirty = false;
    bool massChanged = false;
    for (auto& slot : c.mFixtures) {
        b2Fixture* f = slot.fixture;
        const float density = FixtureDensity(c, slot.shape);
        bool mixChanged = f->GetFriction() != c.mFriction || f->GetRestitution() != c.mBounciness;
        f->SetFriction(c.mFriction);
        f->SetRestitution(c.mBounciness);
        if (f->IsSensor() != c.mIsTrigger) {
            f->SetSensor(c.mIsTrigger);
            for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
                if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
        }
        if (f->GetDensity() != density) f->SetDensity(density), massChanged = true;
        if (mixChanged)
            for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
                if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
                    e->contact->ResetFriction();
                    e->contact->ResetRestitution();
                }
    }
    if (massChanged && c.mBody) c.mBody->massDirty = true;
}

void PhysicsWorld::ApplyMass(PhysicsBody& pb) {
    pb.massDirty = false;
    b2Body* b = pb.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // Covered circles have no fixture for Box2D to weigh: add theirs.
    bool covered = false;
    for (const Collider2D* c : pb.colliders)
        if (c->mCoveredBy && c->mDensity > 0) {
            if (!covered) md.center *= md.mass;
            covered = true;
            AddMass(md, CircleMass(c->mCoveredShape, c->mDensity));
        }
    if (covered) md.center *= 1.0f / md.mass;
    float target = pb.rigidbody ? pb.rigidbody->mMass : 0.0f;
    // Box2D leaves a body without density weightless and frozen; ours always
    // weighs something.
    const bool weightless = md.mass <= 0;
    if (target <= 0 && !weightless && !covered) {
        // Box2D's own sum stands.
    } else {
        if (weightless) md = EvenMass(pb);
        if (target > 0 || weightless) {
            if (target <= 0) target = kMassWithoutDensity;
            float k = md.mass > 0 ? target / md.mass : 0.0f;
            md.mass = target;
            md.I *= k;
        }
        // Box2D asserts that the inertia about the centre stays positive;
        // rounding after scaling must not break that.
        float aboutCentre = md.I - md.mass * b2Dot(md.center, md.center);
        if (md.I > 0 && !(aboutCentre > 0))
            md.I = md.mass * b2Dot(md.center, md.center) * 1.0001f + 1e-6f;
        b->SetMassData(&md);
    }
    for (Joint2D* j : mJoints)
        if (j && j->mJoint && (j->mJoint->GetBodyA() == b || j->mJoint->GetBodyB() == b))
            j->MassChanged();
}

// ---------------------------------------------------------------- joints

b2Body& PhysicsWorld::Ground() {
    if (!mGround) {
        b2BodyDef def;
        mGround = mWorld->CreateBody(&def);
    }
    return *mGround;
}

void PhysicsWorld::SyncJoints() {
    if (!mSync.TakeJoints()) return;
    for (Joint2D* j : mJoints)
        if (j && j->mDirty && !j->mJoint) BuildJoint(*j);
}

void PhysicsWorld::BuildJoint(Joint2D& j) {
    j.mDirty = false;
    auto refuse = [&](const std::string& why, bool retry) {
        if (why != j.mRefusal) Log::Error("{}: joint not made: {}", j.Describe(), why);
        j.mRefusal = why;
        if (retry) j.mDirty = true, mSync.JointsChanged();
    };
    Rigidbody2D* own = j.Owner().GetComponent<Rigidbody2D>();
    if (!own || !own->mBody) return refuse("it needs an enabled Rigidbody2D on its object", true);
    Rigidbody2D* other = j.mConnectedBody.Get();
    if (j.mConnectedBody.WasSet() && !other) return refuse("its connected body is gone", false);
    if (other && !other->mBody) return refuse("its connected Rigidbody2D is not enabled", true);
    if (other && other->mBody == own->mBody)
        return refuse("it is connected to its own body", false);

    const Transform& ownT = j.Owner().GetTransform();
    Joint2D::Bodies bodies;
    bodies.own = own->mBody->body;
    bodies.connected = other ? other->mBody->body : &Ground();
    bodies.collideConnected = j.mCollideConnected;
    bodies.worldAnchor = ownT.TransformPoint(j.mAnchor);
    if (j.mAutoConfigureConnectedAnchor)
        j.mConnectedAnchor =
            other ? other->Owner().GetTransform().InverseTransformPoint(bodies.worldAnchor)
                  : bodies.worldAnchor;
    bodies.worldConnectedAnchor =
        other ? other->Owner().GetTransform().TransformPoint(j.mConnectedAnchor)
              : j.mConnectedAnchor;
    if (!shapes::InRange(bodies.worldAnchor) || !shapes::InRange(bodies.worldConnectedAnchor))
        return refuse("its anchors are not finite coordinates", false);

    std::string error;
    b2Joint* joint = j.Build(*mWorld, bodies, error);
    if (!joint) return refuse(error, false);
    joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.mJoint = joint;
    j.mRefusal.clear();
}

void PhysicsWorld::DestroyJoint(Joint2D& j) {
    if (!j.mJoint) return;
    assert(!Locked());
    mWorld->DestroyJoint(j.mJoint);
    j.mJoint = nullptr;
}

void PhysicsWorld::RebuildJoint(Joint2D& j) {
    DestroyJoint(j);
    j.mDirty = true;
    j.mRefusal.clear();
    mSync.JointsChanged();
}

void PhysicsWorld::CompactLists() {
    mSync.CollidersChanged();
    std::erase(mRigidbodies, nullptr);
    std::erase(mJoints, nullptr);
    std::erase(mColliders, nullptr);
    for (size_t i = 0; i < mColliders.size(); ++i) mColliders[i]->mIndex = i;
}

}  // namespace lg
