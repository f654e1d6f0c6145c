#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/SceneSingletons.h"

namespace engine {
class AudioClip;
}

namespace orvex {

// The stage's pause and settings menu as the gameplay driver uses it. The
// menu (ui/pause/Game_PauseMenu) derives from it and registers as it; the
// driver, in a library below the menu's, finds it through Current().
class PauseMenuView {
public:
    virtual ~PauseMenuView() = default;

    // Opens the menu: the game-over page when `gameOver`, else the page it
    // shows now, then page `jumpToPanel` unless it is -1. Clears
    // ReestartRequired.
    virtual void Pause(bool gameOver, int jumpToPanel) = 0;
    // Closes the menu when it is open and not showing the game over.
    virtual void UnPause() = 0;
    // Switches page after a short wait (-1: the last settings page).
    virtual void ChangeSelectedPanel(int newPanelIndex) = 0;

    bool isPaused = false;
    // Page 0 is the pause page; during a game over it shows as the game-over page.
    int currentPanel = 0;
    // A changed setting needs a restart: resuming then restarts.
    static inline bool ReestartRequired = false;

    // Raised by the menu's buttons.
    engine::Event<> GameResume, GameRestart, GameExit;

    static PauseMenuView* Current() { return engine::SceneSingletons::Find<PauseMenuView>(); }
};

// The driver's working copies of the settings the menu's rows change during
// a song; they go back into the settings when the driver saves.
struct SongSettingsCopy {
    int& sfxType;
    float& musicVolume;
    float& sfxVolume;
    float& savedHeight;
    float& eyeCenterOffset;
    bool& doAutoHeight;
    bool& scaleInMeters;
    float& roomAdjustX;
    float& roomAdjustY;
    float& roomAdjustZ;
    float& roomAdjustRotation;
    int& hitParticles;
    bool& immersionMode;
    bool& staticBackground;
    // The older play-area rows: grip scale and the eye offsets it sets, and the latency in ms.
    float& gripScale;
    float& eyeTopOffset;
    float& eyeBottomOffset;
    int& latencyOffset;
};

// What the pause menu asks of the song it pauses. The gameplay driver is the
// one kind; the menu finds it through Current() while a song's stage is up.
class PausedSong {
public:
    virtual ~PausedSong() = default;
    virtual bool InGameOver() const = 0;
    // The practice run just failed (the practice page's other header).
    virtual bool JustFailedPractice() const = 0;
    // The room's host left: the multiplayer game over has no buttons.
    virtual bool HostPlayerQuit() const = 0;
    // The network dropped during the song.
    virtual bool WasDisconnectionError() const = 0;
    // Fades out and leaves for the menu (or the next song of a non-stop list).
    virtual void ReturnToMenu() = 0;
    // Copies the driver's settings back and saves them; nothing while the
    // song plays or in the tutorial.
    virtual void SaveSystemSettingsDirect() = 0;
    virtual SongSettingsCopy Copies() = 0;
    // The song's audio takes the music volume of the copy.
    virtual void UpdateTrackVolume() = 0;
    // The rig moves by the copy's room adjustment.
    virtual void AdjustRoom() = 0;
    // The saved height becomes the height measured from the headset now.
    virtual void QuickStandingUpdate() = 0;
    // The pointer-hand setting changed: the chosen hand's pointer shows.
    virtual void SwitPointerHand() {}
    // Spin play: the turns stop while the menu is open, and in spin play
    // (not spiral) the menu turns to the track's yaw to face the player.
    virtual void PauseSpinTweens() {}
    virtual bool SpinOnlyPlay() const { return false; }
    virtual float SpinOverride() const { return 0; }
    // The practice panel of the pause menu: the song's clock and its audio.
    virtual float PlayTimeSeconds() const { return 0; }
    virtual std::shared_ptr<engine::AudioClip> TrackClip() const { return nullptr; }
    // The colours page's chroma option: the controllers' indicators start or
    // stop cycling their colours.
    virtual void ToggleChromaControllers() {}

    static PausedSong* Current() { return engine::SceneSingletons::Find<PausedSong>(); }
};

}  // namespace orvex
