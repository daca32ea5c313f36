/*
 * Builds a level's tree from its template and lists what is wrong with it as texts.
 * TemplateProblems walks the tree once, holding each component against the table from DepthRules;
 * the same pass collects the referees, which are judged after the walk. An empty list means that
 * no problem was found, and a template that does not build yields that one problem alone.
 */
#include "tools/levelcheck/TemplateChecks.h"

#include <fmt/format.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Template/Template.h"
#include "Game/Props/Waking/ActionTrigger.h"

namespace lg::levelcheck {
namespace {

constexpr const char* kReferee = "RefreeLogic";

// Narrows the ActionTrigger rule to triggers with a particle path; one with an empty path may
// stand at any depth.
bool HasParticle(const Component& c) {
    const auto* trigger = dynamic_cast<const ActionTrigger*>(&c);
    return trigger && !trigger->particle.Path().empty();
}

/// Active in the tree as it was written (the tree is never woken, so the
/// engine's own flag is not set yet).
bool ActiveAsWritten(const SceneObject& object) {
    // The walk runs to the top of the tree, so one inactive ancestor is enough for false.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

template <typename F>
void VisitWithDepth(SceneObject& object, int depth, F&& f) {
    // The parent is visited before its children, and f is handed down as an lvalue because the
    // same callable serves the whole tree.
    f(object, depth);
    for (size_t i = 0; i < object.ChildCount(); ++i) VisitWithDepth(*object.Child(i), depth + 1, f);
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

// Depths count from the root at 0, so a component on /Props/Spawner stands at 2. A row without a
// fourth value applies wherever its component is found.
const std::vector<DepthRule>& DepthRules() {
    static const std::vector<DepthRule> rules = {
        {kReferee, 1, "it stops the zones under its parent, which must be the level"},
        {"LevelTip", 2, "it reads the level's name two levels up"},
        {"TimedCreateItem", 2, "it spawns into the object two levels up, the level"},
        {"ActionTrigger", 2, "it copies its particle effect into the object two levels up, the level", &HasParticle},
    };
    return rules;
}

std::string PathBelow(const SceneObject& root, const SceneObject& object) {
    std::string path;
    // Names are put in front while climbing: "/Spawner" becomes "/Props/Spawner", and the loop
    // stops before adding the root's own name.
    for (const SceneObject* o = &object; o && o != &root; o = o->Parent()) path = "/" + o->Name() + path;
    return path.empty() ? "/" : path;
}

std::vector<std::string> TemplateProblems(const Template& level) {
    std::vector<std::string> problems;
    // Built under a detached holder: references and bound calls resolve, no hook runs.
    std::unique_ptr<SceneObject> holder = SceneObject::CreateDetached("LevelCheck");
    std::string error;
    SceneObject* root = level.Instantiate(holder.get(), &error);
    if (!root) {
        problems.push_back("template does not build: " + error);
        return problems;
    }

    std::vector<std::string> referees, inactiveReferees;
    VisitWithDepth(*root, 0, [&](SceneObject& object, int depth) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component& c = *object.ComponentAt(i);
            for (const DepthRule& rule : DepthRules()) {
                const ComponentType* type = TypeRegistry::Find(rule.component);
                // A name the registry does not know is skipped without a message; for the referee
                // this ends in the "no referee" problem below.
                if (!type || !type->IsInstance(c)) continue;
                if (std::string_view(rule.component) == kReferee) {
                    // Referees are found through their row in DepthRules: without that row this
                    // list would stay empty and every level would be reported.
                    referees.push_back(PathBelow(*root, object));
                    if (!ActiveAsWritten(object)) inactiveReferees.push_back(PathBelow(*root, object));
                }
                if (depth != rule.depth && (!rule.applies || rule.applies(c)))
                    problems.push_back(fmt::format("{} at {} stands {} level(s) below the root, not {}: {}",
                                                   rule.component, PathBelow(*root, object), depth, rule.depth,
                                                   rule.why));
            }
        }
    });
    // At most one of these texts is added. Inactive referees count towards the total, so one
    // active and one inactive are reported as two.
    if (referees.empty())
        problems.push_back(fmt::format("has no referee ({}): nothing decides the level", kReferee));
    else if (referees.size() > 1)
        problems.push_back(
            fmt::format("has {} referees ({}) at {}: a level has exactly one", referees.size(), kReferee, Join(referees)));
    else if (!inactiveReferees.empty())
        problems.push_back(fmt::format("its referee at {} is inactive: nothing decides the level", inactiveReferees[0]));
    return problems;
}

}  // namespace lg::levelcheck
