/*
 * Registers a builder that assembles the results scene under one root object and fills in the
 * controller's references as it goes. The controller gets its links right after it is created,
 * then the helpers for the keyboard, fade, room rows, music and board panel each add their part. A
 * small adapter class turns the controller's requests into calls to the game's static functions,
 * so the controller depends on an interface only.
 */
#include "shell/ResultsScene.h"

#include <filesystem>

#include "charts/DirectPlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "online/AchievementsController.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "shell/HubScenes.h"
#include "shell/LeaderboardPanelLinks.h"
#include "shell/ResultsPartyName.h"
#include "shell/ResultsRoomRows.h"
#include "shell/Util_FadeOverlay.h"
#include "state/InfoProviderLiveSettings.h"

namespace orvex {

namespace {

// The scene's music is the menu room's loop, at the player's music volume,
// so the way back to the menu sounds of one piece.
void BuildResultsMusic(engine::GameObject* root, Game_ScoreSceneController& controller)
{
    // Play on awake is off, so adding the source starts no sound; the controller receives it and
    // decides when it plays.
    auto* music = engine::GameObject::CreateChild(root, "[Music]")->AddComponent<engine::AudioSource>();
    music->setPlayOnAwake(false);
    music->setLoop(true);
    const InfoProviderLiveSettings* info = InfoProviderLiveSettings::Current();
    // The volume is read once, as the scene is built; with no live settings present it falls back
    // to full volume, 1.0.
    music->setVolume(info ? info->MusicVolume : 1.0f);
    controller.m_fadeBG = music;
    auto loop = engine::AudioClip::LoadFromFile(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                                                "sfx" / "menu_loop.wav");
    // If the file cannot be loaded the controller's clip is left as it was, and the scene is still
    // built.
    if (loop) controller.m_NormalClip = *loop;
    controller.m_audioSource = engine::GameObject::CreateChild(root, "[Buttons]")->AddComponent<engine::AudioSource>();
    // A short mono clip: 441 samples at 44100 Hz last 0.01 seconds.
    controller.m_buttonPressClip = engine::AudioClip::Create("press", 441, 1, 44100, false);
}

// Holds no state of its own, so one instance can serve every time the scene is built.
class ResultsSceneLinks : public ScoreSceneLinks {
public:
    void playRandomTrack() override { DirectPlay::PlayRandomTrack(); }
    void playSelectedChallenge() override { PlayResultsChallenge(); }
    void loadLeaderboard() override { LoadResultsLeaderboard(); }
    void unlockAchievement(int id) override { AchievementsController::UnlockAchievement(id); }
};

}  // namespace

ScoreSceneLinks& GameResultsLinks()
{
    // Created on the first call and kept until the program ends, so the pointer the scene's
    // builder stores stays valid.
    static ResultsSceneLinks links;
    return links;
}

void RegisterResultsScene(ScoreSceneLinks& links)
{
    // The builder keeps the address of the links, not a copy, so a caller passing its own must
    // keep them alive for as long as the scene can be built.
    engine::SceneManager::RegisterScene(Game_ScoreSceneController::SCENE, [handed = &links] {
        auto* root = engine::GameObject::Create("[GameEnd]");
        Data::Analytics::SceneAnalyticsReport::Place(root);
        auto* controller = root->AddComponent<Game_ScoreSceneController>();
        controller->links = handed;
        BuildPartyNameKeyboard(root, *controller);
        controller->fadeOverlayOUT = MakeFadeOverlay(root, "[FadeOverlayOUT]");
        auto* display = engine::GameObject::CreateChild(root, "DisplayWrap");
        controller->DisplayWrap = display;
        // This call sets the controller's multiplayer wrapper, which is used just below, so it has
        // to come first.
        MakeRoomRows(*controller, display);
        // Shown in a room only.
        controller->MultiplayerWrap->SetActive(false);
        controller->NoMultiplayerWrap = engine::GameObject::CreateChild(display, "NoMultiplayerWrap");
        auto* message = engine::GameObject::CreateChild(root, "DisconnectionMessageWrap");
        controller->DisconnectMessageField =
            engine::GameObject::CreateChild(message, "DisconnectMessageField")->AddComponent<engine::Text>();
        // Hidden only after its text field is made; the controller keeps the wrapper to show the
        // message later.
        message->SetActive(false);
        controller->DisconnectionMessageWrap = message;
        BuildResultsMusic(root, *controller);
        controller->leaderboardPanel = PlaceResultsLeaderboardPanel(root);
    });
}

}  // namespace orvex
