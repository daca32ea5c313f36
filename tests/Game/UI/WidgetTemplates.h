#pragma once
// Builds a small UI tree from template text, the way screens carry widgets.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Template.h"

namespace lg::test {

inline SceneObject* BuildFromText(const std::string& json) {
    std::string error;
    auto tpl = Template::Parse("test", json, error);
    EXPECT_TRUE(tpl) << error;
    if (!tpl) return nullptr;
    SceneObject* object = tpl->Instantiate(nullptr, &error);
    EXPECT_TRUE(object) << error;
    return object;
}

}  // namespace lg::test
