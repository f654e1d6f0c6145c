#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "modes/TutorialPhases.h"
#include "notes/TutorialSink.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

class GameControlManager;
class TrackController;

// The generated tutorial, on the stage's track. While the looping tutorial
// song plays it builds one short phase at a time into the track controller,
// listens for the player's errors, speaks its lines and shows its texts, and
// repeats a phase the player failed. The basic course ends in the menu room
// after its last phase; the drills go on until the player leaves through the
// pause menu.
class TutorialManager : public engine::Behaviour, public TutorialSink {
public:
    using TType = tutorial::TType;
    using Voice = tutorial::Voice;
    using IncentiveType = tutorial::IncentiveType;

    static inline TutorialManager* s_instance = nullptr;

    // --- scene values ---
    tutorial::Timing timing;
    engine::Text* m_TutorialTextPrimary = nullptr;
    engine::Text* m_TutorialTextSecondary = nullptr;
    engine::Text* m_TutorialTextIncentive = nullptr;
    engine::Animator* m_TutorialTextPrimaryAnim = nullptr;
    engine::Animator* m_TutorialTextSecondaryAnim = nullptr;
    engine::Animator* m_TutorialTextIncentivePriAnim = nullptr;
    engine::Animator* m_TutorialTextIncentiveSecAnim = nullptr;
    engine::Animator* m_TutorialTextIncentiveTextAnim = nullptr;
    engine::GameObject* m_ScoreUIWrap = nullptr;
    engine::Transform* m_RhythmTarget = nullptr;
    engine::Transform* m_ForceTarget = nullptr;
    engine::GameObject* m_RhythmHitMark = nullptr;
    engine::GameObject* m_ForceHitMark = nullptr;
    engine::GameObject* m_trackObject = nullptr;
    GameControlManager* m_GameControlManager = nullptr;
    engine::AudioSource* voiceSource = nullptr;
    // One clip for each line (the four praises last), by Voice.
    std::array<engine::AudioClipPtr, static_cast<std::size_t>(Voice::Count)> voices{};

    // --- run-time state ---
    TrackController* trackController = nullptr;
    TType TutorialType = TType::Basic;
    int currentPhase = -1;
    int numPhases = 16;
    float tutorialPlayTime = 0;
    float startBeat = 0;
    float phaseEndTime = 4000;
    bool phaseFailed = false;
    bool failedLastPhase = false;
    bool initialized = false;
    std::string failMessage;
    Voice failMessageVoice = Voice::AimCenterNoteError;
    bool useDoublesFailMessages = false, useRailFailMessages = false;
    float rhythmTargetPositionFactor = 9.219f, forceTargetPositionFactor = 22.4f;
    float msPerLoop = 60000.0f / 120 * 128;
    bool restartingGame = false;
    NoteMap workingTrack;
    std::vector<Crouch> workingCrouchs;
    std::vector<Slide> workingSlides;
    bool voiceActive = false;
    int nextIDNum() const { return m_builder.nextIDNum; }

    // What happened to each phase, for the run's report: the phase that just
    // ended and whether it is repeated. Called before the next one is built.
    std::function<void(int phase, bool failed)> onPhaseEnded;
    // Every voice line as it starts playing (for the run's report and tests).
    std::function<void(Voice voice)> onVoice;

    void Init();
    void FadeMusicIn();
    void SetFailMessage(TutorialFail type) override;
    void FailPhase() override;
    void AddRhythmHitIndicator(engine::Vector2 point) override;
    void AddForceHitIndicator(float speed) override;

    // Stops the phases and leaves for the menu: the course is done.
    void EndTutorial();
    void StartNextPhase(float delayBeats);
    void ShowIncentive();
    void ShowIncentive(IncentiveType type);
    void PlayVoice(Voice voice, float delay);
    void PlayVoiceNoInterupt(Voice voice);
    void DelayedPrimaryText(const std::string& text, float delay);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool TutorialOn() const;
    void Deactivate();
    float Bpm() const;
    engine::AudioSource* SongSource() const;
    float TargetVolume() const;
    engine::AudioClipPtr Clip(Voice voice) const;
    engine::Routine VoiceLine(engine::AudioClipPtr clip, Voice voice, float delay);
    engine::Routine QueuedLine(engine::AudioClipPtr clip, Voice voice, float delay);
    engine::Routine TextAfter(std::string text, float delay);

    tutorial::PhaseBuilder m_builder{120, {}};
    bool m_armed = false;  // started with the tutorial flag set
    engine::RoutineHandle m_textRoutine, m_voiceRoutine, m_queuedRoutine;
};

}  // namespace orvex
