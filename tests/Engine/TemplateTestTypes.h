/*
 * Declares small components whose public state shows what was done to them. Door turns each call
 * into a line in its calls list, arguments included, so order and values can be compared as text.
 * Prop gathers fields of many kinds, and BaseThing with DerivedThing adds an abstract parent with
 * one override.
 */
#pragma once
// Component and record types used by the template tests.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Template/BoundEvent.h"
#include "Engine/Template/TemplateRef.h"

namespace lg::test {

enum class Shape { Round = 0, Square = 1, Star = 2 };

struct Trigger {
    Shape shape = Shape::Round;
    int count = 1;
};

class Prop;
class BaseThing;

class Door : public Component {
public:
    std::vector<std::string> calls;
    static std::string NameOf(const Component* c) { return c ? c->Owner().Name() : "none"; }
    void Open() { calls.push_back("Open"); }
    void SetOpen(bool open) { calls.push_back(open ? "SetOpen(true)" : "SetOpen(false)"); }
    void AddScore(int n) { calls.push_back("AddScore(" + std::to_string(n) + ")"); }
    void Say(std::string text) { calls.push_back("Say(" + text + ")"); }
    void Hold(BaseThing* thing);
    void Place(Shape slot, Prop* prop);
    // Logs itself before taking the size, so its own call is included: on a fresh Door it returns
    // 1.
    int Count() {
        calls.push_back("Count");
        return int(calls.size());
    }
    void Greet(SceneObject* who);
};

class Prop : public Component {
public:
    int count = 0;
    float speed = 0;
    bool armed = false;
    std::string label;
    Vec2 offset;
    Vec3 direction;
    Color tint;
    Shape shape = Shape::Round;
    std::vector<int> numbers;
    Trigger trigger;
    LayerMask mask;
    Handle<SceneObject> target;
    Handle<Door> door;
    std::vector<Handle<SceneObject>> others;
    TemplateRef spawn;
    BoundEvent onHit;
    std::vector<std::string>* createdLog = nullptr;
    // Creation sees resolved references.
    bool targetKnownAtCreate = false;

protected:
    // Records whether target was already set when OnCreate ran; the flag stays false if the handle
    // was filled only later.
    void OnCreate() override { targetKnownAtCreate = bool(target); }
};

class BaseThing : public Component {
public:
    int baseValue = 0;
    virtual void Poke() = 0;
};

class DerivedThing : public BaseThing {
public:
    int pokes = 0;
    void Poke() override { ++pokes; }
};

// Defined down here because NameOf takes a Component pointer, and the conversion needs the full
// definitions of BaseThing and Prop.
inline void Door::Hold(BaseThing* thing) { calls.push_back("Hold(" + NameOf(thing) + ")"); }
inline void Door::Place(Shape slot, Prop* prop) {
    calls.push_back("Place(" + std::to_string(int(slot)) + ", " + NameOf(prop) + ")");
}

}  // namespace lg::test
