#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/services/RoomService.h"
#include "notes/Game_Note.h"
#include "notes/HitResult.h"
#include "notes/RoomScoreBoard.h"
#include "notes/ScoreRules.h"
#include "state/ModifierScoring.h"

namespace engine {
class GameObject;
class Light;
class ParticleSystem;
class Text;
}  // namespace engine

namespace orvex {

class PowerupHUD;

class PlayDriverView;
class PlayTrackView;

// Score, combo, multiplier and life display of the running song. Its scene-wide instance is cleared by every
// scene change, so a scene never sees the one of the scene before it.
//
// The driver hands it every scored hit (UpdateScore) and every combo break
// (BreakCombo). Each hit goes into the play's totals (CurrentPlayTotals: the
// raw packet and, after the modifiers, the points and counts by quality),
// which outlive the stage for the results; the score shown is computed again
// from the packet on every hit. A break only takes effect at the end of the
// frame, so a hit and a miss in one frame keep the hit's multiplier.
class Game_ScoreManager : public engine::Behaviour, public engine::RoomCallbacks {
public:
    static inline Game_ScoreManager* s_instance = nullptr;
    // The totals of the play; Init starts them over when a play is set up.
    static inline PlayHitTotals CurrentPlayTotals;
    static void ResetStatics()
    {
        s_instance = nullptr;
        CurrentPlayTotals.Reset();
    }

    // --- scene values ---
    std::vector<int> m_comboToInspire{10, 20, 60, 90, 100};
    std::vector<int> m_comboToScoreMultiplier{1, 2, 3, 4, 5};
    std::vector<engine::Color> m_comboToColor{
        {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}};
    bool m_comboToColorChangeScore = true;
    int m_showTextAfterComboOf = 5;
    std::string m_scoreBeforeText = "Score: ", m_comboAfterText = "combo", m_scoreMultiplierAfterText = "x";
    float m_updateProgressEvery = 1;
    engine::Color m_poitsMarkerColor = engine::Color::white;
    static inline const std::vector<std::string> m_endTextVariables{"greatLabel", "awesomeLabel", "perfectLabel"};

    PlayDriverView* m_gameController = nullptr;  // the driver
    PlayTrackView* m_trackController = nullptr;  // its track controller
    engine::Text* m_scoreTextField = nullptr;
    engine::Text* m_comboTextField = nullptr;
    engine::Text* m_scoreTotalMultiplierField = nullptr;
    engine::Text* m_updateProgressField = nullptr;
    engine::Text* m_endTextField = nullptr;
    engine::Text* m_specialScoreTextField = nullptr;
    engine::GameObject* m_endTextWrap = nullptr;
    engine::GameObject* m_perfectAnimation = nullptr;
    engine::GameObject* m_LivesBar = nullptr;
    engine::GameObject* m_LivesBarInfinite = nullptr;
    engine::GameObject* m_LivesBarSuddenDeath = nullptr;
    engine::GameObject* multiplier6XEffects = nullptr;
    float lifeBarWidth = -1;  // the bar's x scale when first used

    // --- run state ---
    std::int32_t currentScore = 0;
    std::int32_t currentCombo = 0;
    std::int32_t shadowCurrentCombo = 0;
    std::int32_t maxCombo = 0;
    std::int32_t maxMultiplier = 1;
    float notesCompleted = 0;
    Game_Note::ContactState pointsState = Game_Note::ContactState::Perfect;
    float shadowSpecialScore = 0;
    bool updateScore = false, comboWasBreaked = false;
    bool wrongHandWasUsed = false, wereHandSeparated = false;
    std::int32_t lastCombo = 0;
    std::int32_t currentComboMulti = 1;
    bool isMultiplierChanging = false;
    bool specialScoreShown = false;
    bool scoreMultiplierPowerupActive = false;
    int scoreMultiplierBonus = 1;  // the power-up manager's bonus while its multiplier runs
    // A room play with power-ups: the combo multiplier holds at 1 while the
    // room's rules say so, leaving the multiplier power-up its edge.
    bool powerupModeActive = false;
    float completion = 0;
    int lastEndText = -1;  // the end text shown, -1 for none

    // Resets the run state, the texts and the play's totals. Without the
    // totals, the first hit after a failed-practice reset would bring the old
    // score back.
    void Init();
    void UpdateScore(const HitResult& hit);
    int GetScoreMultiplier() const;
    int TotalMultiplier() const;
    void BreakCombo(bool wrongHand, bool wasNotHandsClose);
    // Halves the shown score and the points after the modifiers once no-fail
    // saves the player; the packet stays whole, so the next hit recomputes
    // from it.
    void BailOut();
    engine::Color GetColorToCombo() const;
    int GetCompletionBonus() const;
    std::string GetNoteHitStatus() const;
    void ResetShadowSpecialScore() { shadowSpecialScore = 0; }
    // --- special sections and flashes (Game_ScoreManager_Specials.cpp) ---
    int m_specialMultiplierValue = 10, m_specialMultiplierValue2 = 20;
    engine::Light* m_light = nullptr;
    float m_intensityTarget = 2, m_intensityDuration = 0.1f;
    bool useLight = true;
    // Flags of the flashes without a visible effect of their own.
    bool eventFailed = false, highFlash = false;
    int specialScoreTextShown = 0;  // times the section score was shown
    int SpecialMultiplierValue() const { return m_specialMultiplierValue; }
    int SpecialMultiplierValue2() const { return m_specialMultiplierValue2; }
    // Shows the points the section gathered.
    void AnimateSpecialScoreText();
    void EventFailed() { eventFailed = true; }
    void ResetTonemapping() { highFlash = false; }
    void DoFlashLow() { FlashLight(); }
    void DoFlashMedium() { FlashLight(); }
    void DoSpecialTone() { FlashLight(); }
    void DoFlashHigth() { highFlash = true; }
    void DoTonemappingFromOuside() { highFlash = true; }
    void EndSpecialTone() { highFlash = false; }
    void DoSpecialFlash() { highFlash = true; }
    engine::ParticleSystem* m_specialScoreParticles = nullptr;
    engine::GameObject* m_specialScoreAnimation = nullptr;
    engine::ParticleSystem* m_bonusParticles = nullptr;
    float m_specialScoreAniDurtion = 0.5f, m_specialScoreAniDurtionOut = 0.5f;
    float m_particlesInDuration = 0.5f, m_particlesOutDuration = 0.2f;
    void ResetSpecialScoreText();
    // Waits, then fades the section's points out while shrinking them.
    void AnimateSpecialScoreTextOut();
    // The bonus particles: in, ramping up to their own most particles; out, ramping down and stopping.
    void DoColoShiftFromOutside();
    void EndColorShiftFromOutside();
    void ResetColorShiftFromOutside() { EndColorShiftFromOutside(); }
    // Animation events of the multiplier and special-score animations.
    void MultiplierAnimationEnd() { isMultiplierChanging = false; }
    void OnSpecialScoreEndOut();

    // The score-multiplier power-up: its bonus replaces the combo multiplier while it runs.
    void ActivateScoreMultiplierPowerup();
    void DeactivateScoreMultiplierPowerup();
    // A sent (receiving false) or received power-up's message in the first
    // hidden of the three name slots (slot 0 when all show), hidden again
    // after 3 s; the setting ShowPowerUpsSendingUserName can hide either kind.
    std::array<engine::Text*, 3> m_powerupNameSlots{};
    // The held power-up's display beside the score; the power-up manager takes it.
    PowerupHUD* powerupHUD = nullptr;
    std::array<engine::RoutineHandle, 3> m_powerupNameHides{};
    void UpdatePowerupName(const std::string& text, bool receiving);
    // Lookups over the combo thresholds (no part of the play calls them yet).
    int GetIncrementRatio(int checkValue) const;
    float GetIncrementPitch(int checkValue) const;
    int GetPreviousMultiplier(int checkValue) const;

    void ShowEndTextMessage(int textIndex);
    // The score manager's own life bar: x scale = width × max(1 − shrink, 0).
    void UpdateLifesbar(float shrinkPercent);
    void TurOffLivesBar(bool force);
    void TurnOffSuddenDeath();
    void Show6XEffect();
    void Hide6XEffect();

    std::int32_t Score() const { return currentScore; }
    std::int32_t MaxCombo() const { return maxCombo; }
    std::int32_t MaxMultiplier() const { return maxMultiplier; }
    std::int32_t CurrentCombo() const { return currentCombo; }
    void SetCurrentCombo(std::int32_t v) { currentCombo = v; }
    float NotesCompleted() const { return notesCompleted; }
    float CompletionProgressInNotesComplete() const;

    // --- the room (Game_ScoreManager_Room.cpp) ---
    static constexpr float ROOM_SCORE_INTERVAL = 3;     // s between two board refreshes, and two score sends
    static constexpr float FIRST_ANNOUNCE_AFTER = 15;   // s of song before a change of place is announced
    engine::GameObject* multiplayerSyncText = nullptr;  // "waiting for the other players"
    std::array<MultiplayerPlayerScoreItem*, 3> RealtimeScoreItems{};
    MultiplayerPlayerScoreItem* currentScoreUserItem = nullptr;
    std::vector<SessionPlayerState*> multiplayerScores;
    int currentUserIndex = -1, lastMultiplayerPosition = -1;
    bool isFirstAnnounce = true;
    bool canUpdateScores = false, canSentScores = false;
    float lastScoreRefresh = 0, lastSentScoreRefresh = 0;
    float roomSecondsPlayed = 0;  // of the song, while the driver plays
    // Plays the announcer's line of a 0-based place, and an interface sound
    // (the stage sets them).
    std::function<void(int position)> announcePosition;
    std::function<void(int clipId)> playInterfaceSound;
    // The room connection while the song plays: a lost room is tried again,
    // a rejoin puts the player back in the song, a second player is announced.
    void OnDisconnected(engine::DisconnectCause cause) override;
    void OnLeftRoom() override;
    void OnJoinedRoom() override;
    void OnPlayerEnteredRoom(const engine::RoomPlayer& player) override;
    void SetMultiplayerSyncTextActive(bool active);
    // The local room player's streamed score, at most every 3 s.
    void SendScoreToRoom();
    // The live board of three players around the local one, at most every 3 s.
    void UpdateRoomScores();

    // "1,234,567": whole numbers with group separators.
    static std::string FormatN0(long long value);
    // "mm:ss" of a time span in seconds.
    static std::string FormatClock(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ModifierScoreInput ModifierInput() const;
    void DrawScore();
    void DrawComboAndMultiplier();
    void DrawTime();
    void ResetComboText();
    void ResetMultiplierText();
    void FlashLight();
    void LostTheRoom();
    int m_bonusMaxParticles = -1;  // the bonus particles' own most, read when first started
};

}  // namespace orvex
