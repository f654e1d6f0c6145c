#include "stages/Game_TileManager.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/PlayDriverView.h"
#include "state/ModifierSelection.h"
#include "state/PauseMenuView.h"

namespace orvex {

void Game_TileManager::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<Game_TileManager, StageTileSink>(&s_instance);
}

void Game_TileManager::Start()
{
    // The driver plays and stops the row with the song.
    FloorTileRow::Start();
}

void Game_TileManager::ResetTiles()
{
    engine::Tweens::KillAll();
    PutTilesBack();
}

float Game_TileManager::SlideSpeed() const
{
    if (!isPlaying) return 0;
    if (ModifierSelection::RotationModeEnabled() != RotationMode::NONE || ModifierSelection::SpiralModeEnabled())
        return 0;
    const PlayDriverView* driver = PlayDriverView::Current();
    if (!driver) return 0;
    // The static background is the driver's copy of the setting, which the pause menu changes.
    if (PausedSong* song = PausedSong::Current(); song && song->Copies().staticBackground) return 0;
    return RowSpeed(driver->SpeedLevel());
}

void Game_StageTile::Awake()
{
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_StageTile);
ENGINE_COMPONENT(orvex::Game_TileManager);
