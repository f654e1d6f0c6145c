#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "notes/PlayDriverView.h"

namespace engine {
class AudioClip;
class AudioSource;
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;
struct SpinEvent;

// A play in a room: the songs of all players start together, the host
// publishes the time left, each player files its figures at the end, and the
// others leave when the host quits.
// The state it works on is the driver's, which keeps the names the stage,
// the menus and the tests reach; the driver forwards its calls here.
class RoomPlay {
public:
    using AllowedControl = PlayDriverView::AllowedControl;
    explicit RoomPlay(GameControlManager& driver) : g(driver) {}

    void BeginFinalSyncCountdown(double endTime, bool forceStart);
    engine::Routine SyncPlayersForMultiplayer();
    void SetRemainTimeRoomProperty();
    void SetFinishLevelMP(bool wasGameOverOrQuit);
    void QuitGameFromMP();
    void FadeSongForVoiceChat(float volumeFactor);

private:
    GameControlManager& g;
};

}  // namespace orvex
