/*
 * Checks how a row of floor tiles recycles and slides, first on a bare three-tile row and then on
 * the row of a built stage. A test calls UpdateTile or changes a setting, steps the runtime by a
 * stretch of simulated seconds and reads positions afterwards, because tiles move by tweens and
 * not inside the call. Two values carry the state between recycles: lastZ, the depth of the far
 * end, and the current index, which names the tile the next recycle takes. Tiles are read in local
 * coordinates and the row in world ones, which keeps recycling apart from sliding.
 */
#include "engine/core/Transform.h"
#include "shell/play/StageFixture.h"
#include "stages/Game_TileManager.h"
#include "stages/TileManager.h"
#include "state/ModifierSelection.h"

namespace orvex::testing {
namespace {

// A row of three 4-unit tiles at depths 0, 4 and 8, and no driver: it
// recycles when told and never slides.
class FloorTilesTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        auto* row = engine::GameObject::Create("Row");
        // The row is inactive while it is filled, so m_tiles is complete before the component
        // becomes active and the far end can be taken from the last tile.
        row->SetActive(false);
        tiles = row->AddComponent<Game_TileManager>();
        for (int i = 0; i < 3; ++i) {
            auto* tile = engine::GameObject::CreateChild(row, "Tile");
            tile->transform()->SetLocalPosition(engine::Vector3(1, 0, 4.0f * static_cast<float>(i)));
            tiles->m_tiles.push_back(tile->transform());
        }
        row->SetActive(true);
        Seconds(FRAME);
    }
    static void Seconds(double seconds)
    {
        // The small margin keeps rounding in the summed FRAME steps from adding one step too many
        // when the sum should land on the limit.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) engine::Runtime::Step(FRAME);
    }
    engine::Vector3 Tile(int i) const { return tiles->m_tiles[static_cast<std::size_t>(i)]->localPosition(); }
    Game_TileManager* tiles = nullptr;
};

TEST_F(FloorTilesTest, ARecycledTileSinksMovesToTheFarEndAndRises)
{
    EXPECT_FLOAT_EQ(tiles->lastZ, 8) << "the far end starts at the last tile";
    tiles->UpdateTile();
    EXPECT_EQ(Game_TileManager::CurrentIndex(), 1);
    Seconds(1.0);
    EXPECT_LT(Tile(0).y, 0) << "sinking";
    EXPECT_FLOAT_EQ(Tile(0).z, 0) << "still in its place while it sinks";
    // The depth changes only after the sinking: 2.1 s after the call the tile stands one tile
    // length past the old far end, 8 + 4 = 12.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(Tile(0).z, 12);
    EXPECT_FLOAT_EQ(Tile(0).x, 1);
    Seconds(1.0);
    EXPECT_NEAR(Tile(0).y, 0, 1e-4f) << "risen again at the far end";
    EXPECT_FLOAT_EQ(Tile(0).z, 12);

    // The index is 1 after the first recycle, so two more calls take it to 2 and then back to 0.
    tiles->UpdateTile();
    tiles->UpdateTile();
    EXPECT_EQ(Game_TileManager::CurrentIndex(), 0) << "wraps after the last tile";
}

TEST_F(FloorTilesTest, OverlappingRecyclesEachLandAtTheFarEndOfTheirOwnMoment)
{
    tiles->UpdateTile();  // tile 0: the far end goes to 12
    Seconds(0.5);
    tiles->UpdateTile();  // tile 1: 16, while tile 0 still sinks
    // Tile 0 is now 2.2 s into its recycle and tile 1 only 1.7 s. The depth is read on landing and
    // not at the call, so tile 0 takes 16 although the far end was 12 when it was recycled.
    Seconds(1.7);         // tile 0 has landed; tile 1 still sinks
    EXPECT_FLOAT_EQ(Tile(0).z, 16) << "where the far end lay when its sinking ended";
    tiles->UpdateTile();  // tile 2: 20
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Tile(1).z, 20);
    Seconds(2.0);
    EXPECT_FLOAT_EQ(Tile(2).z, 20);
}

TEST_F(FloorTilesTest, ResettingPutsTheRowBackAndStopsEveryTween)
{
    const engine::Vector3 start = tiles->transform()->position();
    tiles->UpdateTile();
    // Nothing slides the row in this fixture, so it is moved by hand to give the reset something
    // to undo.
    tiles->transform()->SetPosition(start + engine::Vector3(0, 0, -7));
    Seconds(0.5);
    tiles->ResetTiles();
    // Together with the half second before, this outlasts a whole sink and rise, so a tween that
    // survived the reset would have moved tile 0 to another depth.
    Seconds(3.0);
    EXPECT_EQ(Tile(0), engine::Vector3(1, 0, 0)) << "the sinking tween is gone";
    EXPECT_EQ(tiles->transform()->position(), start);
    EXPECT_EQ(Game_TileManager::CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(tiles->lastZ, 8);
}

TEST_F(FloorTilesTest, TheMenuRoomRowSlidesAtItsOwnSpeedOnceTheLibraryHasLoaded)
{
    auto* menuRow = engine::GameObject::Create("Menu Row")->AddComponent<Util::Effects::TileManager>();
    EXPECT_FLOAT_EQ(menuRow->Speed(), 20);
    Seconds(1.0);
    EXPECT_EQ(menuRow->transform()->position(), engine::Vector3::zero) << "no state object, no library: still";
}

// The stage's own row under a playing song.
class StageFloorTest : public StageTest {};

TEST_F(StageFloorTest, TheRowSlidesAtTheNoteSpeedTimesTwoAndAHalfAndStandsStillInSpinAndSpiralPlay)
{
    EXPECT_FLOAT_EQ(Game_TileManager::RowSpeed(2), 5);
    GameControlManager* driver = BuildTrack();
    Game_TileManager* tiles = Game_TileManager::s_instance;
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->m_tiles.size(), 3u);
    // Returns the distance moved towards negative z, so the normal slide of the row counts as
    // positive.
    const auto travelled = [&](double seconds) {
        const float before = tiles->transform()->position().z;
        for (double t = 0; t < seconds - 1e-9; t += FRAME) engine::Runtime::Step(FRAME);
        return before - tiles->transform()->position().z;
    };
    EXPECT_NEAR(travelled(1.0), driver->SpeedLevel() * 2.5f, 0.05f);

    ModifierSelection::SetRotationModeEnabled(RotationMode::HALF);
    EXPECT_FLOAT_EQ(travelled(0.5), 0);
    // Each cause of standing still is taken back before the next one is set, so that each zero
    // distance has a single reason.
    ModifierSelection::SetRotationModeEnabled(RotationMode::NONE);
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::Mild);
    ASSERT_TRUE(ModifierSelection::SpiralModeEnabled());
    EXPECT_FLOAT_EQ(travelled(0.5), 0);
    ModifierSelection::SetCurrentSpiralIntensity(SpiralIntensity::None);

    tiles->Stop();
    EXPECT_FLOAT_EQ(travelled(0.5), 0);
    // The row has to play again here, or the stopped row would hide the effect of the static
    // background.
    tiles->Play();
    driver->staticBackground = true;
    EXPECT_FLOAT_EQ(travelled(0.5), 0) << "the static background holds the floor";
}

TEST_F(StageFloorTest, ATilePassingTheTrackMarkerRecyclesTheNextTile)
{
    BuildTrack();
    Game_TileManager* tiles = Game_TileManager::s_instance;
    ASSERT_NE(tiles, nullptr);
    // The row slides from the start: the next tile reaches the marker behind the player within a second.
    const float farEnd = tiles->lastZ;
    const int next = Game_TileManager::CurrentIndex();
    // The wait ends in the first step in which lastZ grows, so the checks below see exactly one
    // recycle. A second one in that step would show as two tile sizes.
    ASSERT_TRUE(StepUntil([&] { return tiles->lastZ > farEnd; }, 72));
    EXPECT_FLOAT_EQ(tiles->lastZ, farEnd + tiles->m_tileSize) << "one tile at a time";
    EXPECT_EQ(Game_TileManager::CurrentIndex(), (next + 1) % 3);
}

}  // namespace
}  // namespace orvex::testing
