// Every prop template loads and builds without an error line, and the common
// props carry the tags and layers levels and zones rely on. Ground and walls
// tile their sprites over the area their collider covers.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/WorldRenderer.h"
#include "Engine/RenderBackend/DrawList.h"
#include "Game/Props/Common/TiledSprite.h"
#include "Game/Props/PropsKit.h"

namespace lg::test {
namespace {

class PropTemplatesTest : public PropsTest {};

TEST_F(PropTemplatesTest, EveryPropTemplateBuildsCleanly) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LG_RESOURCES_DIR) + "/Props")) {
        // Other files in the folder are skipped. The stem drops the extension, so Rock.json is
        // loaded as Props/Rock.
        if (entry.path().extension() != ".json") continue;
        const std::string path = "Props/" + entry.path().stem().string();
        // A new capture for each template, opened before the load, so that the counts below cover
        // its loading, building and first steps but not the templates before it.
        LogCapture log;
        // The prop is placed under a group inside a level because a spawner needs an object two
        // levels up and logs an error without one, which would fail the count.
        SceneObject* holder = SceneObject::Create("Level");
        SceneObject* group = SceneObject::Create("Group", holder);
        std::string error;
        auto t = Resources::Load<Template>(path, &error);
        ASSERT_NE(t, nullptr) << error;
        EXPECT_NE(t->Instantiate(group, &error), nullptr) << error;
        Step(2);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << path;
        Destroy(holder);
        ++count;
    }
    // An empty folder would pass the loop without checking anything; the lower bound catches that.
    EXPECT_GE(count, 10);
}

TEST_F(PropTemplatesTest, TheCommonPropsCarryTheirTagsLayersAndBodies) {
    const struct {
        const char* path;
        const char* tag;
        const char* layer;
        bool dynamic;
    } cases[] = {
        {"Props/Rock", "Rock", "Prop", true},     {"Props/Bomb", "Bomb", "Prop", true},
        {"Props/Spikes", "Trap", "Prop", false},  {"Props/Ground", "Untagged", "Ground", false},
        {"Props/Wall", "Untagged", "Wall", false}, {"Props/Platform", "Untagged", "Ground", false},
        {"Props/Explosion", "Bomb", "Prop", false},
    };
    for (const auto& c : cases) {
        SceneObject* o = Resources::Load<Template>(c.path)->Instantiate(nullptr);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_EQ(o->Tag(), c.tag) << c.path;
        EXPECT_EQ(o->Layer(), Layers::NameToLayer(c.layer)) << c.path;
        auto* body = o->GetComponent<Rigidbody2D>();
        // A prop without a body counts as not dynamic, so false accepts a missing body as well as
        // one that does not move freely.
        EXPECT_EQ(body && body->IsDynamic(), c.dynamic) << c.path;
    }
}

TEST_F(PropTemplatesTest, TiledSpritesCoverTheirAreaWithWholeAndCutTiles) {
    const struct {
        Vec2 size, tile;
        int columns, rows;
    } cases[] = {
        {{7.2f, 2.8f}, {1.4f, 1.4f}, 6, 2},  // 5 whole columns and a cut one
        {{1, 4}, {1, 1}, 1, 4},
        {{3.0f, 0.3f}, {1.0f, 0.3f}, 3, 1},  // exact, despite rounding
        {{1, 1}, {0, 1}, 0, 1},              // a bad tile draws nothing
    };
    // Counts round up to take in the cut tile: 7.2 / 1.4 is about 5.14, so 6 columns, while 2.8 /
    // 1.4 is 2 rows. A plain round-up could turn an exact fit into one tile too many when the
    // float quotient lands just above the whole number. The zero tile width must give 0 columns
    // and leave the rows at 1.
    for (const auto& c : cases) {
        TiledSprite sprite;
        sprite.size = c.size;
        sprite.tileSize = c.tile;
        EXPECT_EQ(sprite.Columns(), c.columns) << c.size.x << "/" << c.tile.x;
        EXPECT_EQ(sprite.Rows(), c.rows) << c.size.y << "/" << c.tile.y;
    }
}

TEST_F(PropTemplatesTest, TiledSpriteTexturePositionsStayInsideTheImage) {
    // Tile edges that do not add up exactly in floats must not push a texture
    // coordinate past 1: the renderer drops such triangles.
    const struct { Vec2 size, tile; } cases[] = {{{7.2f, 2.8f}, {1.4f, 1.4f}}, {{3.3f, 0.9f}, {1.1f, 0.3f}}, {{6.3f, 2.1f}, {0.7f, 0.7f}}};
    for (const auto& c : cases) {
        auto* sprite = SceneObject::Create("Tiles")->AddComponent<TiledSprite>();
        sprite->sprite = "Sprites/Props/Ground_Top";
        sprite->size = c.size;
        sprite->tileSize = c.tile;
        // An uneven position makes the tile edges inexact in floats, which a sprite at the origin
        // might not show.
        sprite->Owner().GetTransform().SetPosition({0.35f, -4.9f});
        DrawList out;
        // The view scales by 100, flips y and shifts by (360, 640), so the sprite's position lands
        // at (395, 1130).
        sprite->Draw(RenderView{Affine::Trs({360, 640}, 0, {100, -100}), 100}, out);
        // Without any commands the loops below would check nothing and pass.
        ASSERT_FALSE(out.Empty());
        for (const DrawCommand& command : out.Commands())
            for (const Vertex& v : command.vertices) {
                // Compared without tolerance, since even a tiny excess past 1 costs a triangle.
                EXPECT_TRUE(v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1)
                    << c.size.x << "x" << c.size.y << " by " << c.tile.x << ": " << v.uv.x << ", " << v.uv.y;
            }
    }
}

}  // namespace
}  // namespace lg::test
