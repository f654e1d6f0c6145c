#pragma once

#include "engine/core/SceneSingletons.h"
#include "notes/StageTileSink.h"
#include "stages/FloorTileRow.h"

namespace orvex {

class PlayDriverView;

// The floor tiles under a stage's track. The row slides at the song's note
// speed × 2.5 while the song plays, and stands still in spin and spiral play
// and with the static background. The track marker on the player's side
// recycles a tile each time a tile's "StageTile" collider passes it. Its
// scene-wide instance is cleared by every scene change.
class Game_TileManager : public FloorTileRow, public StageTileSink {
public:
    static inline Game_TileManager* s_instance = nullptr;

    bool isPlaying = false;

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    void UpdateTile() override { FloorTileRow::UpdateTile(); }
    // Kills every running tween (all of them, not only the tiles') and puts the row back.
    void ResetTiles();
    static int CurrentIndex() { return s_instance ? s_instance->currentIndex : 0; }

    // How fast the row slides for the driver's note speed (units a second).
    static float RowSpeed(float speedLevel) { return speedLevel * 2.5f; }

protected:
    void Awake() override;
    void Start() override;
    float SlideSpeed() const override;
};

// A stage-tile volume: never drawn.
class Game_StageTile : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace orvex
