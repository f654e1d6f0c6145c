#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_ControllIndicator;

// The per-frame advance: the holders move towards the player and the
// time-ordered queues release notes, walls, effects and lights; practice
// jumps and loops refill the queues from their full copies. Also the power-up
// switches, the clean-up stack and the small driver queries.
//
// Every frame after all updates, while playing with the set-up complete,
// the holders move towards the player and each queue releases at most one
// item: notes SHOW_NOTES_THRESHOLD ms before their time, walls
// SECONDS_FOR_OBSTACLE_INSTANCE ms before theirs (dropped when more than
// 3 s late or closer than MinObsclesDistFilter to the last wall of their
// kind), effects and lights when due (dropped when more than 3 s late).
//
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class ReleaseQueues {
public:
    explicit ReleaseQueues(GameControlManager& driver) : g(driver) {}

    void Advance();
    void DoMovePlayArea(float seconds);
    void CheckNotesQueue(float ms);
    void RemoveOldNoteObjects();
    void CheckEffectsQueue(float ms);
    void CheckLightsQueue(float ms);
    float WallSpacing() const;
    // The lastSlideTime slot of a slide type.
    static int SlideSlot(int slideType);
    void CheckCrouchQueue(float ms);
    void CheckSlideQueue(float ms);
    void CheckSquareQueue(float ms);
    void CheckTriangleQueue(float ms);
    void CheckJumpQueue(float ms);
    void ClearAllQueues();
    void RefreshQueues(float targetTime, float loopTime);
    void JumpToTime(int seconds);
    void SetLoopTime(int seconds);
    // The practice loop's restart: the reloaded stage jumps (and loops) again.
    void GameRestartForLoop();
    void DoLoop();
    void RestartGame();
    void ActivateVanishPowerup();
    void ActivatePrismaticPowerup();
    void ActivateSmolPowerup();
    void ActivateEnbiggenPowerup();
    bool AllowFlashLights() const;
    // Objects on demand, settings actions and pass-through queries.
    bool SongIsPlaying() const;
    engine::GameObject* ZorbitsParent();
    engine::GameObject* PowerupAttackParent();
    void UpdateTrackVolume();
    void SetControllerIndicator(const std::string& alias, Game_ControllIndicator* indicator);
    // Practice scales it by the play speed; always within 0.5 … 2.5.
    void SetPitch(float pitch);
    void ActivateScoreMultiplierReward();
    void AddToGCStack(engine::GameObject* object);
    void CheckGCStack();
    void MoveTrackToEyeLevel();

private:
    GameControlManager& g;
    float gcCheckTime = 0;
};

}  // namespace orvex
