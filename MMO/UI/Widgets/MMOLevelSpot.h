#pragma once
// One spot of the module's level bar: a level every few levels, marked
// once the player has passed it.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

namespace lg {

class SceneObject;
class Text;
template <typename T>
class TypeBuilder;

class MMOLevelSpot : public Component {
public:
    void SetLevel(int pLevel);
    int Level() const { return mLevel; }
    /// The passed mark shows when `pCurrentLevel` reached the spot; true
    /// exactly when it is the spot's own level.
    bool SetPassed(int pCurrentLevel);
    bool IsPassed() const;

    static void DefineType(TypeBuilder<MMOLevelSpot>& t);

private:
    Handle<SceneObject> mGobPassed;
    Handle<Text> mTxtLevel;
    int mLevel = 0;
};

}  // namespace lg
