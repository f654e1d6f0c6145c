#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/services/RoomService.h"
#include "notes/ScoreSceneLinks.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

class LastPartyModeUsersView;
class MultiplayerRankItem;
class SceneFade;

// The results scene "3.GameEnd": shows the figures of the last play from the
// info provider (dummy figures without it), the previous best when this play
// beat it, asks for the achievements the play earned, takes a party name in
// party mode (the name keyboard blocks the ways on until it is saved), and
// offers four ways on: retry, exit to the menu, a random song, the selected
// challenge. Each way on fades to black once; the fade's end picks the next
// scene, which loads through the hub.
//
// Which groups show depends on how the play ended: the room's ranking in a
// room, the song's board when the play may update it, a message when the
// room connection was lost and could not be won back. The scene's music
// starts once and fades out on every way on.
//
// Headless, the texts are kept as strings in `shown`.
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it.
class Game_ScoreSceneController : public engine::Behaviour, public engine::RoomCallbacks {
public:
    static inline Game_ScoreSceneController* s_instance = nullptr;
    static constexpr const char* SCENE = "3.GameEnd";
    static constexpr const char* HUB_SCENE = "4.PreloaderRoom";

    // Figures of the play (the defaults are the dummy figures of a scene
    // without the info provider).
    int _score = 1234567890;
    int _combo = 100;
    float _totalNotes = 475;
    float _completeNotes = 450;
    int _maxMultiplier = 6;
    int _specialsCompleted = 10;
    int _specialsTotal = 25;
    int _perfectNotes = 200;
    int _goodNotes = 100;
    int _badNotes = 150;
    bool isBoxingMode = false;
    float forceNeed = 0;
    float avgForce = 0;
    int lastHighScore = 0;

    // What the scene's labels show.
    struct Shown {
        std::string totalScore, longestStreak, specialCombo, maxMultiplier, notesHit, perfectField, goodField, badField,
            previousBestScoreField, songTitle, accuracyTitle;
        float forceBarScale = 0;
    } shown;

    // The scene's groups: the figures, the room's ranking, the song's board
    // side, the lost-connection message. Any may be unset.
    engine::GameObject* DisplayWrap = nullptr;
    engine::GameObject* MultiplayerWrap = nullptr;
    engine::GameObject* NoMultiplayerWrap = nullptr;
    engine::GameObject* DisconnectionMessageWrap = nullptr;
    engine::Text* DisconnectMessageField = nullptr;
    // The board panel's object; hidden until the start-up or a saved party
    // score shows it.
    engine::GameObject* leaderboardPanel = nullptr;

    // The scene's music, started once after the scene is up, and the button
    // sound of the ways on on the scene's own source.
    engine::AudioSource* m_fadeBG = nullptr;
    engine::AudioClipPtr m_NormalClip;
    engine::AudioSource* m_audioSource = nullptr;
    engine::AudioClipPtr m_buttonPressClip;
    bool checkPlay = false;
    static constexpr float MUSIC_FADE = 1.0f;

    bool isRetry = false, isRandom = false, isChallengePlay = false;
    bool onLoadOperation = false;
    bool keyboardIsOpen = false;
    std::string m_menuScene = "1.Room";
    std::vector<int> achievementsAsked;
    SceneFade* fadeOverlayOUT = nullptr;
    // The last party names' buttons, beside the party name keyboard.
    LastPartyModeUsersView* lastPartyModeUsersView = nullptr;

    // The ways on, the board and the achievements, handed over by the
    // results scene's builder. Without them the random and challenge ways on
    // act like exit, and the board and the achievements are skipped.
    ScoreSceneLinks* links = nullptr;

    // count / total × 100 as "0.##" and "%"; 0% when there were no notes.
    static std::string Percent(float count, float total);

    void InitScore();
    void ShowAsPercent(int target);
    void ShowAsFullValue(int target);
    void RetryAction();
    void ExitAction();
    void RandomAction();
    void PlayChallengeAction();
    // The party keyboard's callback with the entered text.
    void OnPartyName(const std::string& entered);
    // Stores the party score of the play, closes the keyboard, shows the board.
    void SaveLocalScore();
    void M_fadeOverlay_FadeComplete();
    // Fades the scene's music to silence over a second.
    void FadeSound();
    void PlaySFX(const engine::AudioClipPtr& clip);

    // The room connection was lost (a room left counts as lost by the
    // client): reconnect and rejoin through the main-thread queue; failing,
    // say so and hide the ranking and board groups.
    void OnDisconnected(engine::DisconnectCause cause) override;
    void OnLeftRoom() override;
    void HandleDisconnection(engine::DisconnectCause cause);

    // --- a room's results (Game_ScoreSceneController_Room.cpp) ---
    std::vector<MultiplayerRankItem*> MultiplayerRankItems;
    // Shown while a room player is still in the song.
    engine::GameObject* MultiplayerRankPreloader = nullptr;
    bool canQueryLeaderboards = false;
    bool AllMultiplayerUserFinished = false;
    float lastLeaderboardRefresh = 0;
    static constexpr float REFRESH_LEADERBOARDS_INTERVAL = 5.0f;
    // Ranks the room's players by score once none is still in the song.
    void MultiplayerRanking();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CopyFigures();
    void AskAchievements();
    void BeginWayOn();
    // In a room: messages flow again, the first ranking, the ready flag
    // cleared, and the song's winner counted once the whole room has finished.
    void EnterRoomResults();
    // Which groups show when the scene comes up.
    void ChooseGroups();
    // In party mode, for a production chart outside practice: the name
    // keyboard, the figures hidden behind it. False when not asked for.
    bool OpenPartyKeyboard();
    // The room's ranking, queued every 5 s until the whole room has finished.
    void PollRanking();
    void ShowDisconnectionMessage(const std::string& message);
    std::uint64_t m_fadeToken = 0, m_fadeStartToken = 0;
};

}  // namespace orvex
