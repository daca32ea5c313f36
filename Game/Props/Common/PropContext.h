#pragma once
// What a prop asks about the level it stands in: the level's number for its
// error lines, and the level object, which props find two levels above
// themselves (level / group / prop).

#include <string>

namespace lg {

class SceneObject;

class PropContext {
public:
    /// The level being played (the runner's level id), for log lines.
    static int CurrentLevelNumber();
    /// The object two levels up, or null when the prop stands higher than that.
    static SceneObject* LevelOf(SceneObject& prop);
    /// LevelOf, or one error line naming the prop, its level and `why`.
    static SceneObject* RequireLevel(SceneObject& prop, const std::string& why);
};

}  // namespace lg
