// Templates: every field kind, references, nested templates, bound calls,
// and a clear error for each kind of bad input.

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Template/Template.h"
#include "Engine/TemplateTestTypes.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Builds object trees from template files and from inline JSON, then checks the fields,
// references, overrides and bound calls of the result, or the error when the input is bad. Load
// goes through Resources and answers with the root of a new tree, while Error takes text directly
// and turns a failure at either stage into one string. The expected values of the Load tests
// mirror the template files under Templates, so the two must be changed together. Objects land in
// the world that the WorldTest fixture provides, and the failure cases count its root objects to
// show that nothing is left behind.
class TemplateTest : public WorldTest {
protected:
    // Null stands for a failed load as well as a failed build, so callers assert on the result
    // before using it.
    SceneObject* Load(const std::string& path) {
        auto t = Resources::Load<Template>(path);
        return t ? t->Instantiate() : nullptr;
    }
    /// Parses and instantiates text; returns the error, empty on success.
    std::string Error(const std::string& text) {
        std::string error;
        auto t = Template::Parse("Inline", text, error);
        // Text that does not parse ends here with its reason; what parses can still fail while it
        // is being built.
        if (!t) return error;
        LogCapture quiet;
        // Success is judged by the returned object and not by the text, so an error string is
        // returned just when no object was made.
        return t->Instantiate(nullptr, &error) ? std::string() : error;
    }
};

TEST_F(TemplateTest, ReadsEveryFieldKind) {
    SceneObject* level = Load("Templates/Level");
    ASSERT_NE(level, nullptr);
    auto* p = level->FindChild("Switch")->GetComponent<Prop>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->armed);
    EXPECT_EQ(p->label, "switch");
    EXPECT_EQ(p->offset, (Vec2{1, -2}));
    EXPECT_EQ(p->direction, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    // Colour channels are bytes scaled to 0..1, so an alpha of 128 becomes 128 / 255, about 0.502,
    // and not exactly one half.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->shape, Shape::Star);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->trigger.shape, Shape::Square);
    EXPECT_EQ(p->trigger.count, 2);
    EXPECT_TRUE(p->mask.Contains(Layers::NameToLayer("Ground")));
    EXPECT_TRUE(p->mask.Contains(Layers::NameToLayer("Wall")));
    // Layer 0 was not named in the file, so a mask that simply held everything would fail here.
    EXPECT_FALSE(p->mask.Contains(0));
    // Must stop the test when the template is missing, as the next line reads through it.
    ASSERT_TRUE(p->spawn);
    EXPECT_EQ(p->spawn.Get()->RootName(), "Rock");
}

TEST_F(TemplateTest, ResolvesReferencesByPathBeforeCreation) {
    SceneObject* level = Load("Templates/Level");
    ASSERT_NE(level, nullptr);
    auto* p = level->FindChild("Switch")->GetComponent<Prop>();
    SceneObject* door = level->FindChild("Door");
    EXPECT_EQ(p->target.Get(), door);
    // target and door lead to the same object, but this field holds its Door component and not the
    // object.
    EXPECT_EQ(p->door.Get(), door->GetComponent<Door>());
    ASSERT_EQ(p->others.size(), 3u);
    EXPECT_EQ(p->others[0].Get(), door);
    // The path goes through BigRock into an object that came from the nested template.
    EXPECT_EQ(p->others[1].Get(), level->FindChild("BigRock/Core"));
    // A reference may also lead back to the object that holds it.
    EXPECT_EQ(p->others[2].Get(), &p->Owner());
    EXPECT_TRUE(p->targetKnownAtCreate);
}

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnPathsAndTakeOverrides) {
    SceneObject* level = Load("Templates/Level");
    ASSERT_NE(level, nullptr);
    SceneObject* big = level->FindChild("BigRock");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->Tag(), "Rock");
    EXPECT_EQ(big->Layer(), Layers::NameToLayer("Prop"));
    // The override replaces the position alone; the scale checked next was not mentioned by the
    // level and stays as the nested template set it.
    EXPECT_EQ(big->GetTransform().LocalPosition(), (Vec2{5, 0})) << "overridden";
    EXPECT_EQ(big->GetTransform().LocalScale(), (Vec2{0.5f, 0.5f})) << "kept from the nested template";
    auto* prop = big->GetComponent<Prop>();
    EXPECT_EQ(prop->count, 7) << "overridden";
    EXPECT_EQ(prop->label, "rock") << "kept";
    // An override is matched to the component of the same type. Were it added as a second one,
    // this would be 2, and lookups by type could find either.
    EXPECT_EQ(big->ComponentCount(), 1u) << "an override changes the nested component, adds none";
    // The path was written in the nested template, so it starts from that template's own object,
    // wherever the instance hangs in the level.
    EXPECT_EQ(prop->target.Get(), big->FindChild("Core")) << "resolved inside the nested template";
    EXPECT_NE(level->FindChild("Rock"), nullptr) << "an unnamed instance keeps the nested root's name";

    SceneObject* pebble = Load("Templates/Variant");
    ASSERT_NE(pebble, nullptr);
    EXPECT_EQ(pebble->Name(), "Pebble");
    EXPECT_EQ(pebble->GetComponent<Prop>()->label, "pebble");
}

TEST_F(TemplateTest, BoundCallsReachTheirTargetsWithArguments) {
    SceneObject* level = Load("Templates/Level");
    ASSERT_NE(level, nullptr);
    auto* p = level->FindChild("Switch")->GetComponent<Prop>();
    SceneObject* hidden = level->FindChild("Hidden");
    // Checked before the call, so that the change seen further down can be put down to Invoke.
    EXPECT_FALSE(hidden->ActiveSelf());
    // One Invoke runs all the bound calls in the order they are listed; the Door records its eight
    // as text, with the arguments it received.
    p->onHit.Invoke();
    EXPECT_EQ(level->FindChild("Door")->GetComponent<Door>()->calls,
              (std::vector<std::string>{"Open", "SetOpen(true)", "AddScore(5)", "Say(hi)", "Hold(Thing)",
                                        "Place(2, BigRock)", "Count", "Greet(BigRock)"}));
    // The same event also reaches a target other than the Door.
    EXPECT_TRUE(hidden->ActiveSelf());

    // A component argument that died since loading arrives as none.
    auto* door = level->FindChild("Door")->GetComponent<Door>();
    // Emptied before each further Invoke, so that sizes and positions count from that round alone.
    door->calls.clear();
    // No Step runs between Destroy and Invoke, so the reference has to count as dead at once.
    Destroy(level->FindChild("Thing"));
    p->onHit.Invoke();
    // Hold keeps position 4, its place in the full list above, because the call is still made and
    // just its argument is empty.
    EXPECT_EQ(door->calls[4], "Hold(none)");

    // An object argument that has died skips its call; the others still run.
    Destroy(level->FindChild("BigRock"));
    door->calls.clear();
    p->onHit.Invoke();
    // Eight calls less Greet make seven. Place names BigRock too, but takes a component of it, so
    // it runs with none as Hold did.
    EXPECT_EQ(door->calls.size(), 7u);
    EXPECT_NE(door->calls.back(), "Greet(BigRock)");

    // The door pointer must not be used after this; the event still holds its bindings to the dead
    // object.
    Destroy(level->FindChild("Door"));
    EXPECT_NO_THROW(p->onHit.Invoke()) << "a dead target is skipped";
}

TEST_F(TemplateTest, InheritedFieldsAndOperations) {
    SceneObject* level = Load("Templates/Level");
    ASSERT_NE(level, nullptr);
    auto* thing = level->FindChild("Thing")->GetComponent<DerivedThing>();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->baseValue, 4);
    // The operation is found by its name as text and is declared to run after a delay of 0
    // seconds.
    thing->Invoke("Poke", 0);
    // The count is read after two steps and must be exactly 1, so the call may be neither lost nor
    // repeated.
    Step(2);
    EXPECT_EQ(thing->pokes, 1);
}

TEST_F(TemplateTest, EachInstanceIsIndependent) {
    // Both trees come from the same cached template, so anything they shared through it would show
    // below.
    SceneObject* a = Load("Templates/Rock");
    SceneObject* b = Load("Templates/Rock");
    ASSERT_TRUE(a && b);
    a->GetComponent<Prop>()->count = 99;
    EXPECT_EQ(b->GetComponent<Prop>()->count, 1);
    // Each instance resolves the path within its own tree; a reference kept in the template would
    // lead to the Core of the first one.
    EXPECT_EQ(b->GetComponent<Prop>()->target.Get(), b->FindChild("Core"));
}

TEST_F(TemplateTest, InstantiatesUnderAParentWithLocalPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 10});
    auto t = Resources::Load<Template>("Templates/Rock");
    SceneObject* rock = t->Instantiate(parent);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Parent(), parent);
    // The template places its root at (0, 1) relative to the parent, so the parent's (10, 10)
    // gives (10, 11) in the world.
    EXPECT_EQ(rock->GetTransform().Position(), (Vec2{10, 11}));
}

TEST_F(TemplateTest, AnUncachedLoadReadsAnewUntilACachedOneIsKept) {
    using Keep = Resources::Keep;
    // Needs Rock to be absent from the cache, since an uncached load returns the cached template
    // when there is one, as the last check shows.
    auto first = Resources::Load<Template>("Templates/Rock", nullptr, Keep::Uncached);
    auto second = Resources::Load<Template>("Templates/Rock", nullptr, Keep::Uncached);
    ASSERT_TRUE(first && second);
    // Both results are still held here, so different pointers really mean two templates and not an
    // address used twice.
    EXPECT_NE(first, second) << "nothing kept";
    // A cached load does not take over an earlier uncached result: it reads the file again and
    // keeps its own.
    auto kept = Resources::Load<Template>("Templates/Rock");
    EXPECT_NE(kept, first);
    EXPECT_EQ(Resources::Load<Template>("Templates/Rock"), kept);
    EXPECT_EQ(Resources::Load<Template>("Templates/Rock", nullptr, Keep::Uncached), kept) << "what is cached is shared";
}

struct BadCase {
    const char* name;
    std::string text;
    std::vector<std::string> mentions;  // the error must contain each
};

TEST_F(TemplateTest, BadInputGivesOneClearErrorAndNoObjects) {
    // Errors name the object by its path from the root, as /A/B, and the field by component and
    // name. List positions count from 0, so the "x" in [1, "x"] is reported as Prop.numbers[1].
    const std::vector<BadCase> cases = {
        {"not JSON", R"({"name": "A",)", {"Inline", "not valid JSON"}},
        {"not an object", R"([1, 2])", {"Inline", "JSON object"}},
        {"no name", R"({"children": [{}]})", {"needs a name"}},
        {"unknown key", R"({"name": "A", "colour": 1})", {"/A", "unknown key 'colour'"}},
        {"unknown component", R"({"name": "A", "components": [{"type": "Nope"}]})", {"/A", "'Nope'"}},
        {"abstract component", R"({"name": "A", "components": [{"type": "BaseThing"}]})", {"abstract"}},
        {"unknown field",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Prop", "speeed": 1}]}]})",
         {"/A/B", "Prop", "'speeed'"}},
        {"wrong type", R"({"name": "A", "components": [{"type": "Prop", "count": "three"}]})",
         {"/A", "Prop.count", "whole number"}},
        {"fraction for int", R"({"name": "A", "components": [{"type": "Prop", "count": 1.5}]})",
         {"Prop.count"}},
        {"bad colour", R"({"name": "A", "components": [{"type": "Prop", "tint": "#12"}]})", {"Prop.tint"}},
        {"bad enum", R"({"name": "A", "components": [{"type": "Prop", "shape": "Blob"}]})",
         {"Prop.shape", "'Blob'", "Round, Square, Star"}},
        {"bad list element", R"({"name": "A", "components": [{"type": "Prop", "numbers": [1, "x"]}]})",
         {"Prop.numbers[1]"}},
        {"bad record field", R"({"name": "A", "components": [{"type": "Prop", "trigger": {"size": 1}}]})",
         {"Prop.trigger.size"}},
        {"unknown layer", R"({"name": "A", "layer": "Lava"})", {"/A", "'Lava'"}},
        {"unknown mask layer", R"({"name": "A", "components": [{"type": "Prop", "mask": ["Lava"]}]})",
         {"Prop.mask", "'Lava'"}},
        {"missing reference",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Prop", "target": "../Nobody"}]}]})",
         {"/A/B", "Prop.target", "'../Nobody'"}},
        {"reference without the component", R"({"name": "A", "components": [{"type": "Prop", "door": "."}]})",
         {"Prop.door", "no component Door"}},
        {"missing template ref", R"({"name": "A", "components": [{"type": "Prop", "spawn": "Templates/None"}]})",
         {"Prop.spawn", "Templates/None"}},
        {"unknown operation",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Slam"}]}]})",
         {"Prop.onHit", "'Slam'"}},
        {"argument mismatch",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "AddScore", "arg": "five"}]}]})",
         {"Prop.onHit", "an int"}},
        {"missing argument",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "SetOpen"}]}]})",
         {"a bool"}},
        {"argument path names nobody",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Hold", "arg": "../Nobody"}]}]})",
         {"/A", "Prop.onHit", "'../Nobody'"}},
        {"argument object without the component",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Hold", "arg": "."}]}]})",
         {"Prop.onHit", "no component BaseThing"}},
        {"argument of another component type",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Hold", "arg": {"object": ".", "component": "Prop"}}]}]})",
         {"Prop.onHit", "not a BaseThing"}},
        {"argument not a path",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Hold", "arg": 3}]}]})",
         {"'Hold'", "a path to an object with BaseThing"}},
        {"two arguments expected",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Place", "arg": 2}]}]})",
         {"'Place'", "list of 2"}},
        {"enumeration argument unknown",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Place", "arg": ["Blob", "."]}]}]})",
         {"'Blob'", "Round, Square, Star"}},
        {"second argument wrong",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Place", "arg": [2, true]}]}]})",
         {"'Place'", "a path to an object with Prop"}},
        {"argument to an operation without one",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Count", "arg": 1}]}]})",
         {"'Count'", "no argument"}},
        {"bad 3D vector", R"({"name": "A", "components": [{"type": "Prop", "direction": [1]}]})",
         {"Prop.direction", "[x, y, z]"}},
        {"object argument names no object",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Greet", "arg": "../Nobody"}]}]})",
         {"/A", "Prop.onHit", "'../Nobody'"}},
        {"object argument not a path",
         R"({"name": "A", "components": [{"type": "Door"}, {"type": "Prop", "onHit": [{"component": "Door", "call": "Greet", "arg": 3}]}]})",
         {"Prop.onHit", "a path to an object"}},
        {"call on absent component",
         R"({"name": "A", "components": [{"type": "Prop", "onHit": [{"component": "Door", "call": "Open"}]}]})",
         {"no component Door"}},
        {"missing nested template", R"({"name": "A", "children": [{"name": "G", "template": "Templates/Bad/MissingNested"}]})",
         {"Templates/NoSuchThing"}},
        {"nested template including itself", R"({"name": "A", "children": [{"template": "Templates/Bad/SelfNested"}]})",
         {"includes itself"}},
        {"nested template not JSON", R"({"name": "A", "children": [{"template": "Templates/Bad/BrokenNested"}]})",
         {"Templates/Bad/NotJson", "not valid JSON"}},
        {"nested path unsafe", R"({"name": "A", "children": [{"template": "../../etc/passwd"}]})",
         {"resource path"}},
        {"picture as template", R"({"name": "A", "children": [{"template": "Templates/Picture"}]})",
         {"Templates/Picture", ".png", "not a template"}},
    };
    for (const BadCase& c : cases) {
        // Counted anew for each case, so a tree left behind by one case is not blamed on the next.
        size_t roots = GetWorld().ActiveScene().RootCount();
        std::string error = Error(c.text);
        // Error returns an empty string when the text was built after all, so this line catches
        // bad input that was accepted.
        EXPECT_FALSE(error.empty()) << c.name;
        // The pieces may stand in any order and with other words between them, which leaves the
        // wording of a message free to change around them.
        for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << c.name << ": " << error;
        // A failure deep in a child must also take away the parents already made for it.
        EXPECT_EQ(GetWorld().ActiveScene().RootCount(), roots) << c.name << ": no partial tree";
    }
}

TEST_F(TemplateTest, ResourcesRefuseUnsafePathsAndReadBackslashes) {
    // An absolute path, one that climbs out at once, one that goes down one folder and then up
    // two, an empty one, and one with a drive letter.
    for (const char* bad : {"/etc/passwd", "../secret", "Templates/../../x", "", "C:/x"}) {
        std::string error;
        EXPECT_EQ(Resources::Load<Template>(bad, &error), nullptr) << bad;
        EXPECT_NE(error.find("not allowed"), std::string::npos) << bad << ": " << error;
    }
    // The C++ escape makes this a single backslash, which is read as a folder separator.
    EXPECT_NE(Resources::Load<Template>("Templates\\Rock"), nullptr);
    // The extension may be given or left out: both spellings must lead to the same cache entry,
    // which comparing the pointers shows.
    EXPECT_EQ(Resources::Load<Template>("Templates/Rock.json"), Resources::Load<Template>("Templates/Rock"))
        << "loaded once, cached";
}

}  // namespace
}  // namespace lg::test
