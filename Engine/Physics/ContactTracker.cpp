/*
 * Turns the touches found in the Box2D world into enter, stay and exit callbacks on components.
 * NoteBegin and NoteEnd keep the approach velocities of fresh contacts; Collect then gathers the
 * touches, adds overlaps Box2D makes no contacts for, sorts them by pair and compares them with
 * the pairs of its previous run. An event is queued only where some component listens for it, and
 * the components to call are stored as index ranges into mCalls. Deliver comes after Collect and
 * hands the queue out, allowing for callbacks that destroy colliders.
 */
#include "Engine/Physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/PhysicsBody.h"

namespace lg {

// The shift needs Kind to count Enter, Stay, Exit from 0: a trigger exit shifts by 2 + 3 = 5.
uint8_t ContactTracker::HookOf(Kind kind, bool trigger) {
    // The bits run enter, stay, exit: the solid ones first, then the trigger ones.
    static_assert(Component::kContactStayCallback == Component::kContactEnterCallback << 1 &&
                  Component::kContactExitCallback == Component::kContactEnterCallback << 2 &&
                  Component::kTriggerEnterCallback == Component::kContactEnterCallback << 3);
    return uint8_t(Component::kContactEnterCallback << (int(kind) + (trigger ? 3 : 0)));
}

void ContactTracker::NoteBegin(b2Contact* c) {
    // Trigger events report no velocity, so there is nothing to keep for a sensor.
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) return;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    b2Vec2 at = c->GetManifold()->pointCount > 0 ? wm.points[0] : a->GetWorldCenter();
    // The velocity of A relative to B, noted now because solving the contact changes it. MakeEvent
    // negates it for side B.
    mApproaches.push_back({c, FromB2(a->GetLinearVelocityFromWorldPoint(at) -
                                     b->GetLinearVelocityFromWorldPoint(at))});
}

void ContactTracker::NoteEnd(b2Contact* c) {
    // Approaches are matched by contact address. Box2D can reuse the memory of a destroyed
    // contact, so an entry left behind could lend its velocity to an unrelated new one.
    std::erase_if(mApproaches, [c](const Approach& a) { return a.contact == c; });
}

// Files a touch under a key that does not depend on which side Box2D calls A. A solid side is
// known by its body alone, so the many pieces of two bodies make one pair; a sensor side adds its
// object's id, so two trigger objects on one body report separately. For a trigger on body 7,
// object 3, against solid body 4, sa is {7, 3} and sb is {4, 0}: b becomes lo and the key is {4,
// 0, 7, 3, true}.
void ContactTracker::AddTouch(Collider2D* a, bool sensorA, Collider2D* b, bool sensorB,
                              b2Contact* contact) {
    bool trigger = sensorA || sensorB;
    std::pair<uint64_t, uint64_t> sa{a->mBody->id, trigger && sensorA ? a->mObjectId : 0};
    std::pair<uint64_t, uint64_t> sb{b->mBody->id, trigger && sensorB ? b->mObjectId : 0};
    bool aLow = sa < sb;
    auto [lo, hi] = aLow ? std::pair(a, b) : std::pair(b, a);
    auto [keyLo, keyHi] = aLow ? std::pair(sa, sb) : std::pair(sb, sa);
    Key key{keyLo.first, keyLo.second, keyHi.first, keyHi.second, trigger};
    mTouches.push_back({key, lo->mId, hi->mId, lo, hi, contact, aLow, mTouches.size()});
}

void ContactTracker::Collect(b2World& world, const CollisionMatrix& matrix) {
    mTouches.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // The contact list also holds pairs whose boxes overlap while their shapes are still
        // apart.
        if (!c->IsTouching()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (!a || !b || !a->mBody || !b->mBody) continue;
        AddTouch(a, c->GetFixtureA()->IsSensor(), b, c->GetFixtureB()->IsSensor(), c);
    }
    AddStillOverlaps(world, matrix);

    // By pair, then by pieces; in the order found among equals, without the
    // buffer a stable sort takes. The first touch of a pair speaks for it, so
    // one found twice (a pair of triggers is found from both sides, and one
    // piece pair may touch at several places) needs no weeding out.
    std::sort(mTouches.begin(), mTouches.end(), [](const Touch& a, const Touch& b) {
        // The walk below relies on touches of one key lying together, in the same order as mPairs.
        if (auto order = a.key <=> b.key; order != 0) return order < 0;
        if (a.colliderLo != b.colliderLo) return a.colliderLo < b.colliderLo;
        if (a.colliderHi != b.colliderHi) return a.colliderHi < b.colliderHi;
        return a.found < b.found;
    });

    // Who listens is listed afresh after any change to the components.
    if (SceneObject::RunnableVersion() != mReceiversVersion) {
        // The index holds ranges into mListeners, so the two are only valid together and are
        // emptied together.
        mReceiversVersion = SceneObject::RunnableVersion();
        mReceiverIndex.clear();
        mListeners.clear();
    }

    // Walk the body pairs touching now against those of the last step.
    mNext.clear();
    // A merge of two lists sorted by key. With A and C touching now and A and B before: A is in
    // both and stays, B is lower than C and exits, then C has no counterpart and enters.
    size_t i = 0, p = 0;
    while (i < mTouches.size() || p < mPairs.size()) {
        bool haveNow = i < mTouches.size(), havePrev = p < mPairs.size();
        if (haveNow && (!havePrev || mTouches[i].key <= mPairs[p].key)) {
            const Touch& first = mTouches[i];  // the lowest pieces speak for the pair
            bool stays = havePrev && first.key == mPairs[p].key;
            // A pair that stays with the same pieces keeps its handles.
            if (stays && mPairs[p].lo.Get() == first.lo && mPairs[p].hi.Get() == first.hi)
                mNext.push_back(std::move(mPairs[p]));
            else
                mNext.push_back(
                    {first.key, first.lo, first.hi, stays ? mPairs[p].audience : Audience{}});
            Audience& audience = mNext.back().audience;
            // Must run before the hook test, which reads the hears bits it fills. A pair nobody
            // listens to is still kept in mNext, so a listener added later gets stays rather than
            // a late enter.
            Hear(audience, first.lo, first.hi);
            const Kind kind = stays ? Kind::Stay : Kind::Enter;
            const uint8_t hook = HookOf(kind, first.key.trigger);
            if (audience.hears & hook)
                MakeEvent(kind, first.key.trigger, hook, first.lo, first.hi, &first, audience);
            while (i < mTouches.size() && mTouches[i].key == first.key) ++i;
            // The previous pair is used up here; left in place, it would come up next as an exit.
            if (stays) ++p;
        } else {
            Pair& gone = mPairs[p++];
            Collider2D* lo = gone.lo.Get();
            Collider2D* hi = gone.hi.Get();
            // If either collider no longer exists, the pair ends without an exit event for the
            // other side.
            if (!lo || !hi) continue;
            Hear(gone.audience, lo, hi);
            const uint8_t hook = HookOf(Kind::Exit, gone.key.trigger);
            if (gone.audience.hears & hook)
                MakeEvent(Kind::Exit, gone.key.trigger, hook, lo, hi, nullptr, gone.audience);
        }
    }
    // mNext was filled in key order, so mPairs is sorted for the next merge. Swapping keeps both
    // buffers.
    mPairs.swap(mNext);
    mApproaches.clear();
}

void ContactTracker::AddStillOverlaps(b2World& world, const CollisionMatrix& matrix) {
    // Triggers on bodies that are not dynamic, against bodies that are not
    // either: Box2D makes no contacts for those pairs.
    // Mostly these bodies are few (zones, walls, the ground), and each
    // trigger piece is tried against all of them; past a few hundred tries
    // (a line still kinematic while it is drawn) the broad phase finds each
    // trigger piece's neighbours instead.
    constexpr size_t kTryAll = 256;
    mStill.clear();
    mStillTriggers.clear();
    bool many = false;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // A disabled body has no broad-phase proxies, and the GetAABB calls below need one.
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        const bool isStatic = body->GetType() == b2_staticBody;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* c = ColliderOf(f);
            if (!c || !c->mBody) continue;
            if (c->mIsTrigger) mStillTriggers.push_back({f, body, c, isStatic});
            // Past the cap mStill is incomplete, and `many` then bars the direct path that would
            // rely on it. The trigger list has no cap, as both paths walk it whole.
            if (mStill.size() < kTryAll)
                mStill.push_back({f, body, c, isStatic});
            else
                many = true;
        }
    }
    if (mStillTriggers.empty()) return;
    auto tryPair = [&](const Still& t, b2Fixture* g, const b2Body* gBody, Collider2D* o) {
        // No contact is ever made for these pairs, so Box2D's own filtering does not apply and the
        // layers are checked here.
        if (!matrix.Collide(t.collider->mLayer, o->mLayer)) return;
        if (!b2TestOverlap(t.fixture->GetShape(), 0, g->GetShape(), 0, t.body->GetTransform(),
                           gBody->GetTransform()))
            return;
        AddTouch(t.collider, true, o, g->IsSensor(), nullptr);
    };

    // 4 trigger pieces against 60 pieces are 240 tries and run directly; 5 against 60 are 300 and
    // go through the broad phase.
    if (!many && mStillTriggers.size() * mStill.size() <= kTryAll) {
        // The boxes only rule out what is plainly apart; the shapes decide,
        // so the margin only has to cover what the shape test counts as
        // touching.
        auto near = [](const b2AABB& a, const b2AABB& b) {
            constexpr float m = b2_linearSlop;
            return a.lowerBound.x <= b.upperBound.x + m && b.lowerBound.x <= a.upperBound.x + m &&
                   a.lowerBound.y <= b.upperBound.y + m && b.lowerBound.y <= a.upperBound.y + m;
        };
        for (const Still& t : mStillTriggers) {
            // Child 0 is the whole shape for circles, edges and polygons, which have a single
            // child.
            const b2AABB& box = t.fixture->GetAABB(0);
            for (const Still& g : mStill)
                if (g.body != t.body && !(t.isStatic && g.isStatic) &&
                    near(box, g.fixture->GetAABB(0)))
                    tryPair(t, g.fixture, g.body, g.collider);
        }
        return;
    }
    // Applies the same exclusions as the direct path: the trigger's own body, dynamic or disabled
    // bodies, and static against static. Returning true only means that the query goes on, also
    // for a fixture that was left out.
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        const b2Body* own = nullptr;
        bool ownStatic = false;
        bool ReportFixture(b2Fixture* f) override {
            const b2Body* other = f->GetBody();
            if (other == own || other->GetType() == b2_dynamicBody || !other->IsEnabled())
                return true;
            if (ownStatic && other->GetType() == b2_staticBody) return true;
            found.push_back(f);
            return true;
        }
    } query;
    for (const Still& t : mStillTriggers) {
        query.own = t.body;
        query.ownStatic = t.isStatic;
        query.found.clear();
        // The broad phase compares enlarged boxes, so it may report pieces that are apart; tryPair
        // runs the exact shape test.
        world.QueryAABB(&query, t.fixture->GetAABB(0));
        for (b2Fixture* g : query.found) {
            Collider2D* o = ColliderOf(g);
            if (o && o->mBody) tryPair(t, g, g->GetBody(), o);
        }
    }
}

// Returns the object's listeners as a range in mListeners, collected on the first request and
// remembered until Collect empties the cache. Indices are used because the vector may move as it
// grows. An object without listeners is remembered too, with an empty range.
ContactTracker::Receivers ContactTracker::ReceiversOf(const SceneObject& object) {
    auto [it, fresh] = mReceiverIndex.try_emplace(&object);
    Receivers& r = it->second;
    if (fresh) {
        r.from = uint32_t(mListeners.size());
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* c = object.ComponentAt(i);
            const uint8_t hears = c->PhysicsCallbacks();
            if (hears && c->IsActiveAndEnabled()) {
                mListeners.push_back({c, hears});
                r.hears |= hears;
            }
        }
        r.to = uint32_t(mListeners.size());
    }
    return r;
}

// Fills four slots: lo's object, lo's body object, then the same two for hi. The work is skipped
// while neither the listener version nor any of the four objects has changed, which is the usual
// case for a pair that stays.
void ContactTracker::Hear(Audience& a, Collider2D* lo, Collider2D* hi) {
    const SceneObject* objects[4] = {&lo->Owner(), lo->mBody ? lo->mBody->object : nullptr,
                                     &hi->Owner(), hi->mBody ? hi->mBody->object : nullptr};
    if (a.version == mReceiversVersion && std::equal(objects, objects + 4, a.objects)) return;
    a.version = mReceiversVersion;
    a.hears = 0;
    for (int k = 0; k < 4; ++k) {
        a.objects[k] = objects[k];
        a.of[k] = {};
        // A collider on the body's own object would fill both slots of its side with the same
        // listeners and call them twice, so the second slot stays empty.
        const bool again = k % 2 == 1 && objects[k] == objects[k - 1];
        if (!objects[k] || again) continue;
        a.of[k] = ReceiversOf(*objects[k]);
        a.hears |= a.of[k].hears;
    }
}

void ContactTracker::MakeEvent(Kind kind, bool trigger, uint8_t hook, Collider2D* lo,
                               Collider2D* hi, const Touch* touch, const Audience& audience) {
    Event& e = mEvents.emplace_back();
    e.kind = kind;
    e.trigger = trigger;
    Collider2D* own[2] = {lo, hi};
    // Appends the components of one range that listen for this hook and returns the new end. If
    // mCalls holds 10 entries and a side has 2 listeners on its object and 1 on the body's, that
    // side gets from 10, split 12, to 13.
    auto list = [&](const Receivers& r) {
        for (uint32_t n = r.from; n < r.to; ++n)
            if (mListeners[n].hears & hook) mCalls.push_back(mListeners[n].component);
        return uint32_t(mCalls.size());
    };
    for (int s = 0; s < 2; ++s) {
        Side& side = e.sides[s];
        side.own = own[s];
        side.other = own[1 - s];
        side.object = &own[s]->Owner();
        if (own[s]->mBody) side.bodyObject = own[s]->mBody->object;
        side.from = uint32_t(mCalls.size());
        side.split = list(audience.of[2 * s]);
        side.to = list(audience.of[2 * s + 1]);
    }
    // Triggers and exits keep the Contact2D defaults: no normal, no points, no velocity.
    if (!trigger && touch && touch->contact) {
        b2Contact* c = touch->contact;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        int count = c->GetManifold()->pointCount;
        // Box2D's normal points from fixture A to B; each side gets the one
        // pointing at itself.
        Vec2 aToB = FromB2(wm.normal);
        // Both bodies exist here: a touch with a contact comes from Collect's list, where
        // colliders without a body are skipped.
        b2Body* bodies[2] = {lo->mBody->body, hi->mBody->body};
        for (int s = 0; s < 2; ++s) {
            Contact2D& k = e.sides[s].contact;
            // Side 0 is lo, which is fixture A only when loIsA is set; side 1 is A in the opposite
            // case.
            bool isA = (s == 0) == touch->loIsA;
            k.normal = isA ? -aToB : aToB;
            k.pointCount = count;
            for (int n = 0; n < count; ++n) k.points[n] = FromB2(wm.points[n]);
            b2Body* mine = bodies[s];
            b2Body* theirs = bodies[1 - s];
            b2Vec2 at = count > 0 ? wm.points[0] : mine->GetWorldCenter();
            // Mine minus theirs, so the sides get opposite signs: a ball falling at 3 onto still
            // ground gets (0, -3) and the ground (0, 3).
            k.relativeVelocity = FromB2(mine->GetLinearVelocityFromWorldPoint(at) -
                                        theirs->GetLinearVelocityFromWorldPoint(at));
            // A fresh touch reports how the bodies met, not how the solver left them.
            if (kind == Kind::Enter)
                for (const Approach& a : mApproaches)
                    if (a.contact == c) k.relativeVelocity = isA ? a.aToB : -a.aToB;
        }
    }
}

void ContactTracker::Deliver() {
    // Work on lists of our own while callbacks run.
    std::vector<Event> events;
    // Events hold indices into mCalls, so both lists must be taken together. Anything a callback
    // causes to be queued lands in the emptied members and does not disturb this loop.
    events.swap(mEvents);
    std::vector<Component*> calls;
    calls.swap(mCalls);
    for (Event& e : events)
        for (Side& side : e.sides) {
            Collider2D* own = side.own.Get();
            Collider2D* other = side.other.Get();
            if (!own || !other) continue;  // destroyed by an earlier callback
            side.contact.collider = other;
            side.contact.ownCollider = own;
            // Looked up at delivery, since an earlier callback may have changed which body the
            // collider belongs to.
            side.contact.rigidbody = other->AttachedRigidbody();
            SceneObject* object = side.object.Get();
            SceneObject* bodyObject = side.bodyObject.Get();
            Component* const* at = calls.data();
            DeliverTo(object, e.kind, e.trigger, side, at + side.from, at + side.split);
            // The collider's object hears first, then the body's. When they are the same object,
            // Hear left the second range empty.
            if (bodyObject != object)
                DeliverTo(bodyObject, e.kind, e.trigger, side, at + side.split, at + side.to);
        }
    // Keep the capacity.
    events.clear();
    calls.clear();
    // The old buffers go back only if nothing was queued meanwhile; an unconditional swap would
    // throw away events added during the callbacks.
    if (mEvents.empty()) mEvents.swap(events);
    if (mCalls.empty()) mCalls.swap(calls);
}

void ContactTracker::DeliverTo(SceneObject* object, Kind kind, bool trigger, const Side& side,
                               Component* const* from, Component* const* to) {
    // The object is null when the side has no separate body object to call, or when a callback has
    // destroyed it.
    if (!object || !object->IsAlive()) return;
    for (Component* const* it = from; it != to; ++it) {
        Component* c = *it;
        // The list was made in Collect, so a component switched off by an earlier callback is
        // still in it and has to be passed over here.
        if (!c->IsActiveAndEnabled()) continue;
        Collider2D* other = side.other.Get();
        // Asked again before each call, because the previous component may have destroyed the
        // other collider; the rest of this range then goes uncalled.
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
