#pragma once
// A component that records its lifecycle hooks into a shared journal, so a
// test can assert the exact order of what happened.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace lg::test {

class Recorder : public Component {
public:
    static std::vector<std::string>& Journal();
    std::string label = "r";

protected:
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

}  // namespace lg::test
