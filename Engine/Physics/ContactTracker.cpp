#include "Engine/Physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/FixedJoint2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SpringJoint2D.h"

namespace lg {
namespace {

/// The physics' own components never listen to the callbacks. Told by the
/// concrete type's slot: comparing type_info may compare names as strings.
bool IsPhysicsComponent(const Component& c) {
    static const std::array<int, 8> kSlots = {
        component_cast::SlotOf(typeid(CircleCollider2D)), component_cast::SlotOf(typeid(BoxCollider2D)),
        component_cast::SlotOf(typeid(PolygonCollider2D)), component_cast::SlotOf(typeid(EdgeCollider2D)),
        component_cast::SlotOf(typeid(Rigidbody2D)),       component_cast::SlotOf(typeid(FixedJoint2D)),
        component_cast::SlotOf(typeid(HingeJoint2D)),      component_cast::SlotOf(typeid(SpringJoint2D))};
    return std::find(kSlots.begin(), kSlots.end(), c.TypeSlot()) != kSlots.end();
}

}  // namespace

void ContactTracker::NoteBegin(b2Contact* c) {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    b2Vec2 at = c->GetManifold()->pointCount > 0 ? wm.points[0] : a->GetWorldCenter();
    mApproaches.push_back({c, FromB2(a->GetLinearVelocityFromWorldPoint(at) -
                                     b->GetLinearVelocityFromWorldPoint(at))});
}

void ContactTracker::NoteEnd(b2Contact* c) {
    std::erase_if(mApproaches, [c](const Approach& a) { return a.contact == c; });
}

void ContactTracker::Collect(b2World& world, const std::vector<Collider2D*>& colliders,
                             const CollisionMatrix& matrix) {
    mTouches.clear();
    auto add = [this](Collider2D* a, bool sensorA, Collider2D* b, bool sensorB,
                      b2Contact* contact) {
        bool trigger = sensorA || sensorB;
        std::pair<uint64_t, uint64_t> sa{a->mBody->id, trigger && sensorA ? a->mObjectId : 0};
        std::pair<uint64_t, uint64_t> sb{b->mBody->id, trigger && sensorB ? b->mObjectId : 0};
        bool aLow = sa < sb;
        auto [lo, hi] = aLow ? std::pair(a, b) : std::pair(b, a);
        auto [keyLo, keyHi] = aLow ? std::pair(sa, sb) : std::pair(sb, sa);
        Key key{keyLo.first, keyLo.second, keyHi.first, keyHi.second, trigger};
        mTouches.push_back({key, lo->mId, hi->mId, lo, hi, contact, aLow, mTouches.size()});
    };
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b || !a->mBody || !b->mBody) continue;
        add(a, c->GetFixtureA()->IsSensor(), b, c->GetFixtureB()->IsSensor(), c);
    }

    // Triggers on bodies that are not dynamic, against bodies that are not
    // either: Box2D makes no contacts for those pairs.
    // Only what could pair is kept: a drawn line's pieces crossing a zone are many.
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        const b2Body* own = nullptr;
        bool ownStatic = false;
        bool ReportFixture(b2Fixture* f) override {
            const b2Body* other = f->GetBody();
            if (other == own || other->GetType() == b2_dynamicBody || !other->IsEnabled()) return true;
            if (ownStatic && other->GetType() == b2_staticBody) return true;
            found.push_back(f);
            return true;
        }
    } query;
    for (Collider2D* c : colliders) {
        if (!c || !c->mIsTrigger || !c->mBody || c->mFixtures.empty()) continue;
        b2Body* body = c->mBody->body;
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        query.own = body;
        query.ownStatic = body->GetType() == b2_staticBody;
        for (const auto& slot : c->mFixtures) {
            query.found.clear();
            world.QueryAABB(&query, slot.fixture->GetAABB(0));
            for (b2Fixture* g : query.found) {
                b2Body* other = g->GetBody();
                Collider2D* o = ColliderOf(g);
                if (!o || !o->mBody || !matrix.Collide(c->mLayer, o->mLayer)) continue;
                if (!b2TestOverlap(slot.fixture->GetShape(), 0, g->GetShape(), 0,
                                   body->GetTransform(), other->GetTransform()))
                    continue;
                add(c, true, o, g->IsSensor(), nullptr);
            }
        }
    }

    auto fullKey = [](const Touch& t) { return std::tuple(t.key, t.colliderLo, t.colliderHi); };
    // In the order found among equals, without the buffer a stable sort takes.
    std::sort(mTouches.begin(), mTouches.end(), [&](const Touch& a, const Touch& b) {
        return std::tuple(fullKey(a), a.found) < std::tuple(fullKey(b), b.found);
    });
    // A pair of triggers is found from both sides; one piece pair may also
    // touch at several places.
    mTouches.erase(
        std::unique(mTouches.begin(), mTouches.end(),
                    [&](const Touch& a, const Touch& b) { return fullKey(a) == fullKey(b); }),
        mTouches.end());

    // Walk the body pairs touching now against those of the last step.
    mNext.clear();
    size_t i = 0, p = 0;
    while (i < mTouches.size() || p < mPairs.size()) {
        bool haveNow = i < mTouches.size(), havePrev = p < mPairs.size();
        if (haveNow && (!havePrev || mTouches[i].key <= mPairs[p].key)) {
            const Touch& first = mTouches[i];  // the lowest pieces speak for the pair
            bool stays = havePrev && first.key == mPairs[p].key;
            MakeEvent(stays ? Kind::Stay : Kind::Enter, first.key.trigger, first.lo, first.hi,
                      &first);
            // A pair that stays with the same pieces keeps its handles.
            if (stays && mPairs[p].lo.Get() == first.lo && mPairs[p].hi.Get() == first.hi)
                mNext.push_back(std::move(mPairs[p]));
            else
                mNext.push_back({first.key, first.lo, first.hi});
            while (i < mTouches.size() && mTouches[i].key == first.key) ++i;
            if (stays) ++p;
        } else {
            const Pair& gone = mPairs[p++];
            if (gone.lo && gone.hi)
                MakeEvent(Kind::Exit, gone.key.trigger, gone.lo.Get(), gone.hi.Get(), nullptr);
        }
    }
    mPairs.swap(mNext);
    mApproaches.clear();
}

void ContactTracker::MakeEvent(Kind kind, bool trigger, Collider2D* lo, Collider2D* hi,
                               const Touch* touch) {
    Event e{kind, trigger, {}};
    Collider2D* own[2] = {lo, hi};
    for (int s = 0; s < 2; ++s) {
        Side& side = e.sides[s];
        side.own = own[s];
        side.other = own[1 - s];
        side.object = &own[s]->Owner();
        if (own[s]->mBody) side.bodyObject = own[s]->mBody->object;
    }
    if (!trigger && touch && touch->contact) {
        b2Contact* c = touch->contact;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int count = c->GetManifold()->pointCount;
        // Box2D's normal points from fixture A to B; each side gets the one
        // pointing at itself.
        Vec2 aToB = FromB2(wm.normal);
        b2Body* bodies[2] = {lo->mBody->body, hi->mBody->body};
        for (int s = 0; s < 2; ++s) {
            Contact2D& k = e.sides[s].contact;
            bool isA = (s == 0) == touch->loIsA;
            k.normal = isA ? -aToB : aToB;
            k.pointCount = count;
            for (int n = 0; n < count; ++n) k.points[n] = FromB2(wm.points[n]);
            b2Body* mine = bodies[s];
            b2Body* theirs = bodies[1 - s];
            b2Vec2 at = count > 0 ? wm.points[0] : mine->GetWorldCenter();
            k.relativeVelocity = FromB2(mine->GetLinearVelocityFromWorldPoint(at) -
                                        theirs->GetLinearVelocityFromWorldPoint(at));
            // A fresh touch reports how the bodies met, not how the solver left them.
            if (kind == Kind::Enter)
                for (const Approach& a : mApproaches)
                    if (a.contact == c) k.relativeVelocity = isA ? a.aToB : -a.aToB;
        }
    }
    mEvents.push_back(std::move(e));
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    events.swap(mEvents);  // work on a list of our own while callbacks run
    ++mDelivery;
    if (SceneObject::RunnableVersion() != mReceiversVersion) {
        mReceiversVersion = SceneObject::RunnableVersion();
        mReceiverIndex.clear();
        mReceiverPool.clear();
    }
    for (Event& e : events)
        for (Side& side : e.sides) {
            Collider2D* own = side.own.Get();
            Collider2D* other = side.other.Get();
            if (!own || !other) continue;  // destroyed by an earlier callback
            side.contact.collider = other;
            side.contact.ownCollider = own;
            side.contact.rigidbody = other->AttachedRigidbody();
            SceneObject* object = side.object.Get();
            SceneObject* bodyObject = side.bodyObject.Get();
            DeliverTo(object, e.kind, e.trigger, side);
            if (bodyObject != object) DeliverTo(bodyObject, e.kind, e.trigger, side);
        }
    events.clear();
    if (mEvents.empty()) mEvents.swap(events);  // keep the capacity
}

std::pair<size_t, size_t> ContactTracker::Receivers(SceneObject& object) {
    auto [it, fresh] = mReceiverIndex.try_emplace(&object);
    ReceiverRange& range = it->second;
    // The first look in a delivery fixes the list for that delivery. One from
    // an earlier delivery still holds while no component was added, removed,
    // enabled or disabled anywhere since.
    if (range.delivery != mDelivery) {
        const uint64_t version = SceneObject::RunnableVersion();
        if (fresh || range.version != version) {
            range.from = mReceiverPool.size();
            for (size_t i = 0; i < object.ComponentCount(); ++i) {
                Component* c = object.ComponentAt(i);
                if (c->IsActiveAndEnabled() && !IsPhysicsComponent(*c)) mReceiverPool.push_back(c);
            }
            range.to = mReceiverPool.size();
            range.version = version;
        }
        range.delivery = mDelivery;
    }
    return {range.from, range.to};
}

void ContactTracker::DeliverTo(SceneObject* object, Kind kind, bool trigger, const Side& side) {
    if (!object || !object->IsAlive()) return;
    // Components added or enabled by a callback listen from the next step on.
    auto [from, to] = Receivers(*object);
    for (size_t i = from; i < to; ++i) {
        Component* c = mReceiverPool[i];
        if (!c->IsActiveAndEnabled()) continue;
        Collider2D* other = side.other.Get();
        if (!other) return;
        if (trigger) {
            switch (kind) {
                case Kind::Enter:
                    c->OnTriggerEnter(*other);
                    break;
                case Kind::Stay:
                    c->OnTriggerStay(*other);
                    break;
                case Kind::Exit:
                    c->OnTriggerExit(*other);
                    break;
            }
        } else {
            switch (kind) {
                case Kind::Enter:
                    c->OnContactEnter(side.contact);
                    break;
                case Kind::Stay:
                    c->OnContactStay(side.contact);
                    break;
                case Kind::Exit:
                    c->OnContactExit(side.contact);
                    break;
            }
        }
    }
}

}  // namespace lg
