#pragma once

#include <memory>

#include "notes/HitResult.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;

// Hits, fails, life and game over, and the song's end.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class HitsAndFails {
public:
    explicit HitsAndFails(GameControlManager& driver) : g(driver) {}

    bool TamselMode() const;
    float GetMaxFailsAllowed() const;
    // The notes' reports (HitSink): through the outcome hooks when set.
    void OnScore(const HitResult& hit);
    void OnComboBreak(const HitMiss& miss);
    void CheckForGameOverAction();
    void BailOut();
    void ForceGameOver();
    void PlaySpecialClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void DoSlowMotionIn();
    void DoSlowMotionOut();
    void OnMovementCheck(engine::Transform* wallTransform, bool wasFailed);
    void OnTrackEnd();
    // The song has ended (the track's end marker, or the audio is over): loops
    // in a practice loop, else the game is over.
    void SongEndReached();
    void LoopForSongEnd();
    void GameOver();
    void DoFadeInGameOverQuick();

private:
    GameControlManager& g;
};

}  // namespace orvex
