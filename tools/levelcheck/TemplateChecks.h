#pragma once
// Checks of a level's object tree, built from its template with the engine's
// own loader (so references and bound calls resolve exactly as when the
// level is placed) but never woken: no component runs.
//
// - The tree builds: every reference and bound operation resolves.
// - Exactly one referee (RefreeLogic), active.
// - Props that find their level by walking up their parents stand at the
//   depth the walk expects (the table in TemplateChecks.cpp).

#include <string>
#include <vector>

namespace lg {
class Component;
class SceneObject;
class Template;
}  // namespace lg

namespace lg::levelcheck {

/// One rule of where a component must stand: `depth` levels below the
/// level's root (the root is 0).
struct DepthRule {
    const char* component;  // the registered type name
    int depth;
    const char* why;
    /// Whether the rule holds for this component (null: always).
    bool (*applies)(const Component&) = nullptr;
};

/// The rules the checker applies.
const std::vector<DepthRule>& DepthRules();

/// "/Props/Spawner": an object's path below the level's root ("/" for the root).
std::string PathBelow(const SceneObject& root, const SceneObject& object);

/// What is wrong with the level template, one text per problem.
std::vector<std::string> TemplateProblems(const Template& level);

}  // namespace lg::levelcheck
