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
// bodies' ids, so callbacks may create and destroy anything. Who listens is
// settled when the step ends: a component added or enabled by a callback
// hears from the next step on. A touch that nobody on either side's objects
// listens to costs no event at all; it is still tracked, so a listener that
// comes later hears it stay, not enter.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Physics/Contact2D.h"

class b2Body;
class b2Contact;
class b2Fixture;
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
    void Collect(b2World& world, const CollisionMatrix& matrix);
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
    /// A component that overrides some of the callbacks, and which
    /// (Component::PhysicsCallback bits).
    struct Listener {
        Component* component;
        uint8_t hears;
    };
    /// The listeners of one object: a range of mListeners, and all they hear.
    struct Receivers {
        uint32_t from = 0, to = 0;
        uint8_t hears = 0;
    };
    /// Who hears a pair: the listeners on each collider's object and on its
    /// body's object. Kept with the pair while the same objects take part
    /// and SceneObject::RunnableVersion holds.
    struct Audience {
        // The low collider's object and its body's, then the high side's. A
        // body object that is the collider's own object lists nobody again.
        const SceneObject* objects[4] = {};
        Receivers of[4];
        uint8_t hears = 0;
        uint64_t version = ~uint64_t(0);
    };
    struct Pair {
        Key key;
        Handle<Collider2D> lo, hi;
        Audience audience;
    };
    struct Side {
        Handle<Collider2D> own, other;
        Handle<SceneObject> object, bodyObject;
        Contact2D contact;
        // In mCalls: the listeners on the object, then those on its body's.
        uint32_t from = 0, split = 0, to = 0;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        bool trigger;
        Side sides[2];
    };
    /// A fixture of a body that is not dynamic, for the overlaps Box2D does
    /// not look for.
    struct Still {
        b2Fixture* fixture;
        const b2Body* body;
        Collider2D* collider;
        bool isStatic;
    };

    /// The Component::PhysicsCallback bit of one callback.
    static uint8_t HookOf(Kind kind, bool trigger);
    void AddStillOverlaps(b2World& world, const CollisionMatrix& matrix);
    void AddTouch(Collider2D* a, bool sensorA, Collider2D* b, bool sensorB, b2Contact* contact);
    /// Brings the audience in line with the pair's objects as they are now.
    void Hear(Audience& audience, Collider2D* lo, Collider2D* hi);
    /// The listeners of an object, listed once while SceneObject::RunnableVersion
    /// holds: a drawn line carries hundreds of colliders that never listen.
    Receivers ReceiversOf(const SceneObject& object);
    void MakeEvent(Kind kind, bool trigger, uint8_t hook, Collider2D* lo, Collider2D* hi,
                   const Touch* touch, const Audience& audience);
    void DeliverTo(SceneObject* object, Kind kind, bool trigger, const Side& side,
                   Component* const* from, Component* const* to);

    std::vector<Touch> mTouches;
    std::vector<Still> mStill, mStillTriggers;
    std::vector<Pair> mPairs;  // touching after the last step, sorted by key
    std::vector<Pair> mNext;
    std::vector<Event> mEvents;
    std::vector<Component*> mCalls;  // the listeners of mEvents, side by side
    struct Approach {
        b2Contact* contact;
        Vec2 aToB;  // velocity of A relative to B at the first point
    };
    std::vector<Approach> mApproaches;  // begun during the last step
    // Lookup only; delivery follows the event order.
    std::unordered_map<const SceneObject*, Receivers> mReceiverIndex;
    std::vector<Listener> mListeners;
    uint64_t mReceiversVersion = ~uint64_t(0);  // SceneObject::RunnableVersion when listed
};

}  // namespace lg
