#pragma once
// A development component: loads the config table file the first time its
// object is active, so a scene made to try out tables needs nothing else.
// No scene of the game carries it; the game root loads the tables itself.

#include "Engine/Core/Component.h"

namespace lg {

template <typename T>
class TypeBuilder;

class TestExcel : public Component {
public:
    /// The table file's name in the folder of raw files.
    static constexpr const char* kFileName = "ConfigData.bytes";

    static void DefineType(TypeBuilder<TestExcel>& t);

protected:
    void OnCreate() override;
};

}  // namespace lg
