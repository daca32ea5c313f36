/*
 * Pairs string names with the enumerators, fields and methods of the test types through pointers
 * to members. Each name is a separate literal, so renaming a C++ member does not change the name
 * it is registered under. The record and component blocks follow one pattern: Field for data, Call
 * for methods, Base for what a parent has registered.
 */
#include "Engine/TemplateTestTypes.h"

#include "Engine/Template/Register.h"

namespace lg::test {

LG_REGISTER_ENUM(Shape, {{"Round", Shape::Round}, {"Square", Shape::Square}, {"Star", Shape::Star}});

LG_REGISTER_RECORD(Trigger) {
    r.Field("shape", &Trigger::shape);
    r.Field("count", &Trigger::count);
}

// A null who is logged as "Greet(none)", the same word NameOf gives for a null component.
void Door::Greet(SceneObject* who) { calls.push_back("Greet(" + (who ? who->Name() : std::string("none")) + ")"); }

LG_REGISTER_COMPONENT(Door) {
    t.Call("Open", &Door::Open);
    t.Call("SetOpen", &Door::SetOpen);
    t.Call("AddScore", &Door::AddScore);
    t.Call("Say", &Door::Say);
    t.Call("Hold", &Door::Hold);
    t.Call("Place", &Door::Place);
    t.Call("Count", &Door::Count);
    t.Call("Greet", &Door::Greet);
}

LG_REGISTER_COMPONENT(Prop) {
    t.Field("count", &Prop::count);
    t.Field("speed", &Prop::speed);
    t.Field("armed", &Prop::armed);
    t.Field("label", &Prop::label);
    t.Field("offset", &Prop::offset);
    t.Field("direction", &Prop::direction);
    t.Field("tint", &Prop::tint);
    t.Field("shape", &Prop::shape);
    t.Field("numbers", &Prop::numbers);
    t.Field("trigger", &Prop::trigger);
    t.Field("mask", &Prop::mask);
    t.Field("target", &Prop::target);
    t.Field("door", &Prop::door);
    t.Field("others", &Prop::others);
    t.Field("spawn", &Prop::spawn);
    t.Field("onHit", &Prop::onHit);
}

LG_REGISTER_COMPONENT(BaseThing) {
    t.Field("baseValue", &BaseThing::baseValue);
    t.Call("Poke", &BaseThing::Poke);
}

LG_REGISTER_COMPONENT(DerivedThing) { t.Base<BaseThing>(); }

}  // namespace lg::test
