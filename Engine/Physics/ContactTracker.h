#pragma once
// Turns what touches after each physics step into enter, stay and exit
// callbacks, tracked per pair of bodies: a body with hundreds of colliders
// that crosses a zone enters it once and leaves it once. Solid touches and
// trigger overlaps are tracked apart, and on the trigger side each object
// counts on its own, so two zones that share a body are two zones.
//
// Box2D pairs nothing unless one body is dynamic, so triggers on kinematic
// and static bodies are matched here against kinematic and static bodies
// (static with static excepted: neither moves by itself).
//
// Everything is gathered first and delivered after, in the order of the
// bodies' ids, so callbacks may create and destroy anything.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Physics/Contact2D.h"

class b2Contact;
class b2World;

namespace lg {

class Collider2D;
class CollisionMatrix;
class Component;
class SceneObject;

class ContactTracker {
public:
    /// Box2D reports a new touch during the step, while the speeds are
    /// still those before the bodies met.
    void NoteBegin(b2Contact* contact);
    void NoteEnd(b2Contact* contact);
    void Collect(b2World& world, const std::vector<Collider2D*>& colliders,
                 const CollisionMatrix& matrix);
    void Deliver();
    size_t PairCount() const { return mPairs.size(); }

private:
    /// Who touches whom: each side is a body, narrowed to the collider's
    /// object on a trigger side (unit 0 otherwise).
    struct Key {
        uint64_t bodyLo, unitLo, bodyHi, unitHi;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        uint64_t colliderLo, colliderHi;
        Collider2D* lo;
        Collider2D* hi;
        b2Contact* contact;  // null for an overlap found here
        bool loIsA;          // the low side is the contact's fixture A
        size_t found;        // its place in the order the touches were found
    };
    struct Pair {
        Key key;
        Handle<Collider2D> lo, hi;
    };
    struct Side {
        Handle<Collider2D> own, other;
        Handle<SceneObject> object, bodyObject;
        Contact2D contact;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        Side sides[2];
    };

    void AddKinematicOverlaps(b2World& world, const std::vector<Collider2D*>& colliders,
                              const CollisionMatrix& matrix);
    void MakeEvent(Kind kind, bool trigger, Collider2D* lo, Collider2D* hi, const Touch* touch);
    void DeliverTo(SceneObject* object, Kind kind, bool trigger, const Side& side);
    /// The components of an object that may listen, as they were at its first
    /// look in this delivery: a drawn line carries hundreds of colliders that
    /// never do. Kept across steps while SceneObject::RunnableVersion holds.
    std::pair<size_t, size_t> Receivers(SceneObject& object);

    std::vector<Touch> mTouches;
    std::vector<Pair> mPairs;  // touching after the last step, sorted by key
    std::vector<Pair> mNext;
    std::vector<Event> mEvents;
    struct Approach {
        b2Contact* contact;
        Vec2 aToB;  // velocity of A relative to B at the first point
    };
    std::vector<Approach> mApproaches;  // begun during the last step
    struct ReceiverRange {
        size_t from = 0, to = 0;  // in mReceiverPool
        uint64_t version = 0;     // SceneObject::RunnableVersion when listed
        uint64_t delivery = 0;    // the delivery that last looked
    };
    // Lookup only; delivery follows the event order.
    std::unordered_map<const SceneObject*, ReceiverRange> mReceiverIndex;
    std::vector<Component*> mReceiverPool;
    uint64_t mReceiversVersion = 0;
    uint64_t mDelivery = 0;
};

}  // namespace lg
