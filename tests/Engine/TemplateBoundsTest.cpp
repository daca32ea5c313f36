// Templates past every bound: numbers beyond the float or double range,
// children nested far deeper than any screen, files of more objects than a
// level could hold, and nested templates that multiply into a huge or deep
// tree. Each is one clear error and no objects, and none takes long.

#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/Resources.h"
#include "Engine/Template/Template.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {
namespace fs = std::filesystem;

std::string Repeat(const std::string& piece, size_t n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

// {"name": "A", "children": [ {"name": "n"}, ... ]} with `count` children,
// each holding `nested` (a template path) when given.
std::string Flat(size_t count, const std::string& nested = {}) {
    const std::string child = nested.empty() ? R"({"name": "n"})" : R"({"template": ")" + nested + R"("})";
    std::string children;
    for (size_t i = 0; i < count; ++i) children += (i ? "," : "") + child;
    return R"({"name": "A", "children": [)" + children + "]}";
}

// A chain of `depth` objects, the last holding `nested` when given.
std::string Chain(size_t depth, const std::string& nested = {}) {
    std::string inner = nested.empty() ? R"({"name": "end"})" : R"({"template": ")" + nested + R"("})";
    return Repeat(R"({"name": "c", "children": [)", depth) + inner + Repeat("]}", depth);
}

class TemplateBoundsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        mRoots = Resources::Roots();
        mDir = fs::temp_directory_path() / ("lg_bounds_" + std::to_string(::getpid()));
        fs::create_directories(mDir / "Big");
        Resources::PrependRoot(mDir);
    }
    void TearDown() override {
        Resources::SetRoots(mRoots);
        Resources::ClearCache();
        fs::remove_all(mDir);
        WorldTest::TearDown();
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(mDir / (path + ".json")) << text; }
    /// The error of parsing and instantiating `text`; empty when it built.
    std::string Error(const std::string& text) {
        std::string error;
        LogCapture quiet;
        auto t = Template::Parse("Inline", text, error);
        if (!t) return error;
        size_t roots = GetWorld().ActiveScene().RootCount();
        if (t->Instantiate(nullptr, &error)) return {};
        EXPECT_EQ(GetWorld().ActiveScene().RootCount(), roots) << "no partial tree";
        return error;
    }

    std::vector<fs::path> mRoots;
    fs::path mDir;
};

TEST_F(TemplateBoundsTest, OutOfRangeNumbersAreOneErrorNotAnAbort) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"past the double range", R"({"name": "A", "components": [{"type": "Prop", "speed": 1e999}]})", "number overflow"},
        {"past the float range", R"({"name": "A", "components": [{"type": "Prop", "speed": 1e300}]})",
         "Prop.speed: number out of range"},
        {"a position past it", R"({"name": "A", "transform": {"position": [1e300, 0]}})", "transform.position"},
        {"a rotation past it", R"({"name": "A", "transform": {"rotation": -1e39}})", "transform.rotation"},
        {"a layer number past an int", R"({"name": "A", "layer": 4294967296})", "layer"},
        {"an int past its type", R"({"name": "A", "components": [{"type": "Prop", "count": 9223372036854775807}]})",
         "number out of range"},
    };
    for (const Case& c : cases) {
        std::string error = Error(c.text);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(TemplateBoundsTest, ChildrenNestedFarTooDeepAreRefused) {
    std::string error = Error(Chain(20000));
    EXPECT_NE(error.find("Inline: nested deeper than 128"), std::string::npos) << error;
    EXPECT_TRUE(Error(Chain(40)).empty()) << "a deep but sane tree builds";
}

TEST_F(TemplateBoundsTest, AFileOfTooManyObjectsIsRefusedAtOnce) {
    std::string error = Error(Flat(100000));
    EXPECT_NE(error.find("more than 20000 objects in one template"), std::string::npos) << error;
    EXPECT_TRUE(Error(Flat(2000)).empty());
}

TEST_F(TemplateBoundsTest, NestedTemplatesThatMultiplyPastTheBoundsAreRefused) {
    Write("Big/Leaf", Flat(150));                // 151 objects
    Write("Big/Wide", Flat(200, "Big/Leaf"));    // 1 + 200 x 151: past 20000
    Write("Big/Deep3", Chain(60));               // each as deep as one file may be
    Write("Big/Deep2", Chain(60, "Big/Deep3"));
    Write("Big/Deep1", Chain(60, "Big/Deep2"));  // 180 deep: past 128
    auto wide = Resources::Load<Template>("Big/Wide");
    ASSERT_TRUE(wide) << "each file alone is within bounds";
    std::string error;
    LogCapture quiet;
    EXPECT_EQ(wide->Instantiate(nullptr, &error), nullptr);
    EXPECT_NE(error.find("more than 20000 objects in one tree"), std::string::npos) << error;
    EXPECT_NE(error.find("Big/Leaf"), std::string::npos) << "names the file it stopped in: " << error;
    auto deep = Resources::Load<Template>("Big/Deep1");
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->Instantiate(nullptr, &error), nullptr);
    EXPECT_NE(error.find("objects nested deeper than 128"), std::string::npos) << error;
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), 0u);
}

}  // namespace
}  // namespace lg::test
