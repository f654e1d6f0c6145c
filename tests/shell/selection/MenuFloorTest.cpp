/*
 * Opens the menu room at home and runs it for some hundreds of frames, checking that the tile
 * floor slides toward negative z, that tiles wrap to the far end, and that a colour sent through
 * the menu reaches a tile's material.
 */
#include "MenuRoomFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "stages/StageTileLightInteractions.h"
#include "stages/TileManager.h"

namespace menutest {
namespace {

class MenuFloorTest : public MenuTest {};

TEST_F(MenuFloorTest, TheRoomsFloorSlidesAndRecyclesItsTilesPastTheMenuAndThePreviewLightsThem)
{
    SongSelectionManager* menu = OpenAtHome();
    auto* tiles = engine::Object::FindObjectOfType<orvex::Util::Effects::TileManager>();
    ASSERT_NE(tiles, nullptr);
    const float start = tiles->transform()->position().z;
    for (int i = 0; i < 72 * 6; ++i) Frame();
    EXPECT_LT(tiles->transform()->position().z, start - 8) << "slides once the library has loaded";
    EXPECT_GE(tiles->lastZ, tiles->m_tileSize * 4) << "tiles passed the menu and went to the far end";
    for (engine::Transform* tile : tiles->m_tiles)
        EXPECT_GT(tile->position().z, -tiles->m_tileSize) << "no tile is left behind the player";

    auto* lights = orvex::Util::Effects::StageTileLightInteractions::s_instance;
    ASSERT_NE(lights, nullptr);
    // An empty callback ends the test here, before the call below.
    ASSERT_TRUE(menu->colorStageLights);
    menu->colorStageLights(engine::Color(0, 1, 0, 1));
    Frame();
    Frame();
    // Green is the one lit channel of the colour passed in.
    EXPECT_GT(lights->TilesLevel01[0]->sharedMaterial()->GetColor("_Color").g, 0);
}

}  // namespace
}  // namespace menutest
