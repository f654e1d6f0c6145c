#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace orvex::Cabinet {

class CabinetBatonManager;
class CabinetEnemyManager;
class CabinetBeatBox;
class CabinetPlayer;
class CabinetScoreUI;

// One entry of the cabinet's own playlist.
struct CabinetTrack {
    engine::AudioClipPtr clip;
    float bpm = 0.0f;
};

// The arcade cabinet of the menu room: starts a run to a random track of its
// own in place of the menu music, and ends it when the ship is hit.
class CabinetManager : public engine::Behaviour {
public:
    CabinetBatonManager* batonManager = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    CabinetBeatBox* beatBox = nullptr;
    CabinetPlayer* player = nullptr;
    // Mark the arena on the screen; the bounds the ship keeps are constants.
    engine::Transform* topLeftCorner = nullptr;
    engine::Transform* bottomRightCorner = nullptr;
    engine::Handle<engine::AudioSource> song;
    std::vector<CabinetTrack> tracks;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* playButton = nullptr;
    CabinetScoreUI* scoreUI = nullptr;
    engine::GameObject* splash = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr sfxStart;
    engine::AudioClipPtr sfxGameOver;
    bool gameInProgress = false;
    CabinetTrack currentTrack;

    bool GameInProgress() const { return gameInProgress; }
    const std::vector<CabinetTrack>& Tracks() const { return tracks; }

    // Called by the play button. A cabinet without tracks starts nothing.
    void StartGame();
    // Called by what the ship touches; a run ends once.
    void GameOver();
    void SetTrack();
    engine::Routine DelayedBeatBox();
    engine::Routine FadeOutSong(bool stop);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_reportedNoTracks = false;
    void Halt();
};

}  // namespace orvex::Cabinet
