/*
 * Runs the tutorial as a chain of short phases over a looping song. Start arms the manager and
 * Init sets up the run; after that LateUpdate waits for the play time to reach the phase's end,
 * then clears the driver, has the phase builder make the next working chart and passes it to the
 * track controller to spawn. A failed phase is built again under the same number, a passed one
 * advances it. Voice lines and texts run alongside as coroutines, with voiceActive deciding
 * whether a new line starts or queues. Ending or disabling an armed tutorial resets the mode flags
 * it was started from.
 */
#include "play/TutorialManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "play/GameControlManager.h"
#include "play/TrackController.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {

// Seconds the song takes to duck before a voice line and to come back after it, so a clip of 3 s
// occupies 3.4 s in all.
constexpr float VOICE_FADE = 0.2f;

void Trigger(engine::Animator* animator)
{
    if (animator) animator->SetTrigger("Visible");
}

const char* IncentiveTextId(tutorial::IncentiveType type)
{
    switch (type) {
    case tutorial::IncentiveType::Good: return "tutorialIncentiveGood";
    case tutorial::IncentiveType::Great: return "tutorialIncentiveGreat";
    case tutorial::IncentiveType::Perfect: return "tutorialIncentivePerfect";
    case tutorial::IncentiveType::Awesome: return "tutorialIncentiveAwesome";
    }
    return "";
}

}  // namespace

void TutorialManager::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register<TutorialManager, TutorialSink>(&s_instance);
}

void TutorialManager::OnDestroy()
{
    // Clears the pointer only while it still refers to this object, so that destroying an old
    // manager can't wipe out one that has taken its place.
    if (s_instance == this) s_instance = nullptr;
}

// Either of the two sources can switch the tutorial on, which is why the ending code has to reset
// both.
bool TutorialManager::TutorialOn() const
{
    return InfoProviderStatics::TutorialMode || PlayInputs::Current().TutorialMode;
}

void TutorialManager::Deactivate()
{
    if (m_GameControlManager) m_GameControlManager->tutorialMode = false;
    gameObject()->SetActive(false);
}

void TutorialManager::Start()
{
    initialized = false;
    if (!TutorialOn()) {
        Deactivate();
        return;
    }
    // Set only past the check above. OnDisable tests it, so a stage that isn't playing the
    // tutorial leaves the shared mode flags alone.
    m_armed = true;
    if (m_GameControlManager) {
        m_GameControlManager->tutorialMode = true;
        m_GameControlManager->tutorialManager = this;
    }
    if (m_trackObject) trackController = m_trackObject->GetComponent<TrackController>();
}

float TutorialManager::Bpm() const
{
    // Falls back to 120 without a controller or with a tempo of zero or less, so the phase builder
    // gets a positive tempo.
    return trackController && trackController->TrackBPM > 0 ? trackController->TrackBPM : 120;
}

engine::AudioSource* TutorialManager::SongSource() const { return trackController ? trackController->Song() : nullptr; }

float TutorialManager::TargetVolume() const { return trackController ? trackController->TargetVolumen() : 1; }

// The enum value is the index into voices. A voice beyond the end of the list yields null, and the
// play methods then return without a sound.
engine::AudioClipPtr TutorialManager::Clip(Voice voice) const
{
    const auto i = static_cast<std::size_t>(voice);
    return i < voices.size() ? voices[i] : nullptr;
}

void TutorialManager::Init()
{
    if (!TutorialOn()) {
        Deactivate();
        return;
    }
    // Tries the lookup again in case Start has not found the controller.
    if (!trackController && m_trackObject) trackController = m_trackObject->GetComponent<TrackController>();
    // Phase -1 is the lead-in before the first phase. LateUpdate raises it to 0 without reporting
    // its end to onPhaseEnded.
    currentPhase = -1;
    numPhases = 16;
    tutorialPlayTime = 0;
    startBeat = 0;
    // In ms: the first phase is built once the play time reaches 4 s.
    phaseEndTime = 4000;
    failMessage.clear();
    phaseFailed = failedLastPhase = false;
    // Takes the tempo at this moment, so the controller's TrackBPM must be set before Init is
    // called.
    m_builder = tutorial::PhaseBuilder(Bpm(), timing);
    msPerLoop = m_builder.MsPerLoop();

    if (GameControlManager* d = m_GameControlManager) {
        d->ClearAllQueues();
        d->RemoveOldNoteObjects();
        d->ClearEvents();
        d->DisableModsForTutorial();
    }
    if (m_ScoreUIWrap) {
        engine::Transform* wrap = m_ScoreUIWrap->transform();
        for (std::size_t i = 0; i < wrap->childCount(); ++i) wrap->GetChild(i)->gameObject()->SetActive(false);
    }
    for (engine::Text* text : {m_TutorialTextPrimary, m_TutorialTextSecondary, m_TutorialTextIncentive})
        if (text && text->transform()->parent()) text->transform()->parent()->gameObject()->SetActive(true);
    if (trackController) trackController->EnableSongLoop();

    // The type comes from the same source as the mode: PlayInputs wins when its flag is set.
    // Values other than 1 and 2 mean the basic tutorial.
    const int type = PlayInputs::Current().TutorialMode ? PlayInputs::Current().TutorialType
                                                        : static_cast<int>(InfoProviderStatics::TutorialType);
    TutorialType = type == 2 ? TType::Force : type == 1 ? TType::Rhythm : TType::Basic;
    rhythmTargetPositionFactor = 9.219f;
    forceTargetPositionFactor = 22.4f;
    // The board to show is the target's grandparent. A missing link in that chain just leaves the
    // board as it is.
    auto showBoard = [](engine::Transform* target) {
        engine::Transform* parent = target ? target->parent() : nullptr;
        engine::Transform* board = parent ? parent->parent() : nullptr;
        if (board) board->gameObject()->SetActive(true);
    };
    if (TutorialType == TType::Force) {
        if (m_GameControlManager) m_GameControlManager->EnableForceModeForTutorial();
        showBoard(m_ForceTarget);
    } else if (TutorialType == TType::Rhythm) {
        showBoard(m_RhythmTarget);
    }
    SetFailMessage(TutorialFail::NormalMiss);
    // Overrides the voice that SetFailMessage has just picked, and holds until the next call that
    // finds a message.
    failMessageVoice = Voice::AimCenterNoteError;
    // Set last, since it is what lets LateUpdate run and everything above must be ready by then.
    initialized = true;
}

void TutorialManager::FadeMusicIn()
{
    engine::AudioSource* song = SongSource();
    if (!song) return;
    // An older volume tween would go on writing to the song and fight the new fade.
    engine::Tweens::Kill(song);
    song->setVolume(0);
    engine::Tweens::Volume(*song, TargetVolume(), 2);
}

void TutorialManager::LateUpdate()
{
    if (!initialized || !gameObject()->activeInHierarchy() || !m_GameControlManager) return;
    // The play time is in seconds while phase times are in ms: 4.01 s becomes 4010 and passes an
    // end at 4000.
    tutorialPlayTime = m_GameControlManager->PlayTime() * 1000;
    if (tutorialPlayTime < phaseEndTime) return;
    // A failure doesn't cut the phase short; it is acted on at the phase's normal end.
    // currentPhase stays, so the same phase is built again, with failedLastPhase still set for the
    // builder.
    if (phaseFailed) {
        if (onPhaseEnded) onPhaseEnded(currentPhase, true);
        StartNextPhase(timing.beatsAfterFail);
        return;
    }
    if (onPhaseEnded && currentPhase >= 0) onPhaseEnded(currentPhase, false);
    currentPhase += 1;
    // The rhythm and force tutorials have no last phase here and go on until the stage is left.
    // The basic one plays phases 0 to 16 and ends when the number reaches 17.
    if (TutorialType != TType::Basic) {
        if (currentPhase >= 3) ShowIncentive();
    } else if (currentPhase > numPhases) {
        EndTutorial();
        return;
    }
    StartNextPhase(timing.beatsAfterPass);
}

void TutorialManager::StartNextPhase(float delayBeats)
{
    GameControlManager* d = m_GameControlManager;
    // Removes what is left of the previous phase before the new chart is spawned, or old notes and
    // events would run on into it.
    if (d) {
        d->ClearAllQueues();
        d->RemoveOldNoteObjects();
        d->ClearEvents();
    }
    phaseFailed = false;
    useDoublesFailMessages = useRailFailMessages = false;
    workingTrack.clear();
    workingCrouchs.clear();
    workingSlides.clear();

    startBeat = m_builder.StartBeat(tutorialPlayTime, delayBeats);
    // Reads failedLastPhase, which is therefore cleared only at the end of this method. The
    // builder may settle on another start beat, so startBeat is taken back from the phase.
    tutorial::Phase phase = m_builder.Build(TutorialType, currentPhase, startBeat, failedLastPhase);
    startBeat = phase.startBeat;
    useDoublesFailMessages = phase.doubles;
    useRailFailMessages = phase.rails;
    phaseEndTime = phase.endMs;
    if (phase.incentive) ShowIncentive(*phase.incentive);
    if (phase.voiceVolume && voiceSource) voiceSource->setVolume(*phase.voiceVolume);
    if (phase.voice) PlayVoice(*phase.voice, phase.voiceDelay);
    if (!phase.textId.empty()) DelayedPrimaryText(LocalisedText::GetString(phase.textId), phase.textDelay);
    workingTrack = std::move(phase.track);
    workingCrouchs = std::move(phase.crouchs);
    workingSlides = std::move(phase.slides);

    // Must follow the assignment of the doubles and rail flags, because the default message
    // depends on them.
    SetFailMessage(TutorialFail::NormalMiss);
    if (trackController && d) {
        trackController->SpawnNotesDynamic(workingTrack, workingCrouchs, workingSlides);
        d->EventsDebuggerForTutorial();
    }
    failedLastPhase = false;
}

void TutorialManager::SetFailMessage(TutorialFail type)
{
    const auto message = tutorial::FailMessageFor(type, useDoublesFailMessages, useRailFailMessages);
    // A type without a message keeps the text and voice chosen before.
    if (!message) return;
    failMessage = LocalisedText::GetString(message->textId);
    failMessageVoice = message->voice;
}

void TutorialManager::FailPhase()
{
    // The voice plays only on the first failure of a phase, while the text is shown again on each
    // one. phaseFailed must therefore be tested before it is set.
    if (!phaseFailed) PlayVoice(failMessageVoice, 0);
    phaseFailed = failedLastPhase = true;
    if (m_TutorialTextSecondary) m_TutorialTextSecondary->setText(failMessage);
    Trigger(m_TutorialTextSecondaryAnim);
    // The message for a special cause serves once; later failures fall back to the ordinary miss
    // unless SetFailMessage is called again.
    SetFailMessage(TutorialFail::NormalMiss);
}

void TutorialManager::ShowIncentive() { ShowIncentive(static_cast<IncentiveType>(engine::Random::Range(0, 3))); }

void TutorialManager::ShowIncentive(IncentiveType type)
{
    // Relies on the success voices following SuccessGood in the same order as the values of
    // IncentiveType: value 2 plays the second voice after SuccessGood. Reordering either enum
    // breaks the match with the text.
    PlayVoiceNoInterupt(static_cast<Voice>(static_cast<int>(Voice::SuccessGood) + static_cast<int>(type)));
    if (m_TutorialTextIncentive) m_TutorialTextIncentive->setText(LocalisedText::GetString(IncentiveTextId(type)));
    Trigger(m_TutorialTextIncentivePriAnim);
    Trigger(m_TutorialTextIncentiveSecAnim);
    Trigger(m_TutorialTextIncentiveTextAnim);
}

void TutorialManager::PlayVoiceNoInterupt(Voice voice)
{
    engine::AudioClipPtr clip = Clip(voice);
    if (!clip || !voiceSource) return;
    // Leaves voiceActive and the song's volume untouched, so this can sound over a line already
    // playing and doesn't hold up the queue.
    voiceSource->PlayOneShot(clip);
    if (onVoice) onVoice(voice);
}

void TutorialManager::PlayVoice(Voice voice, float delay)
{
    engine::AudioClipPtr clip = Clip(voice);
    if (!clip) return;
    if (voiceActive) {
        // Behind the line still playing; a newer request replaces an older one.
        if (m_queuedRoutine.running()) StopCoroutine(m_queuedRoutine);
        m_queuedRoutine = StartCoroutine(QueuedLine(clip, voice, delay));
        return;
    }
    if (m_voiceRoutine.running()) StopCoroutine(m_voiceRoutine);
    m_voiceRoutine = StartCoroutine(VoiceLine(clip, voice, delay));
}

engine::Routine TutorialManager::QueuedLine(engine::AudioClipPtr clip, Voice voice, float delay)
{
    while (voiceActive) co_await engine::NextFrame{};
    // Reached once the previous line has finished, so the delay counts from that line's end and
    // not from the request.
    if (m_voiceRoutine.running()) StopCoroutine(m_voiceRoutine);
    m_voiceRoutine = StartCoroutine(VoiceLine(clip, voice, delay));
}

engine::Routine TutorialManager::VoiceLine(engine::AudioClipPtr clip, Voice voice, float delay)
{
    // Set before the delay, so a request made while this line is still waiting queues behind it.
    // Each way out of the routine must clear it, or queued lines would wait forever.
    voiceActive = true;
    if (delay > 0) co_await engine::WaitForSecondsRealtime{delay};
    engine::AudioSource* song = SongSource();
    // Sampled after the delay, so the duck starts from the volume the song has at that moment and
    // doesn't jump.
    const float from = song ? song->volume() : TargetVolume();
    const float faded = TargetVolume() * 0.5f;
    const float final = TargetVolume();
    const float length = clip->length();
    const float start = engine::Time::time();
    bool spoken = false;
    // The song ducks under the line and comes back after it.
    while (true) {
        // Once the stage is being left, its fade-out owns the song's volume.
        if (m_GameControlManager && m_GameControlManager->onLoadOperation) {
            voiceActive = false;
            co_return;
        }
        const float t = engine::Time::time() - start;
        // For a clip of 3 s the song ducks until 0.2, the line plays from 0.2 to 3.2, the song
        // rises until 3.4 and the loop ends.
        if (t >= VOICE_FADE + length + VOICE_FADE) break;
        if (t < VOICE_FADE) {
            // From 0.8 towards a ducked 0.4, the volume halfway through the fade, at t = 0.1, is
            // 0.6.
            if (song) song->setVolume(from - t / VOICE_FADE * (from - faded));
        } else if (t < VOICE_FADE + length) {
            if (!spoken) {
                spoken = true;
                if (song) song->setVolume(faded);
                if (voiceSource) voiceSource->PlayOneShot(clip);
                if (onVoice) onVoice(voice);
            }
        } else if (song) {
            song->setVolume(faded + (t - (VOICE_FADE + length)) / VOICE_FADE * (final - faded));
        }
        co_await engine::NextFrame{};
    }
    if (!spoken) {
        // A frame long enough to skip the whole hold still speaks the line.
        if (voiceSource) voiceSource->PlayOneShot(clip);
        if (onVoice) onVoice(voice);
    }
    // The last frame of the rise seldom lands exactly on its end, so the target volume is set
    // outright.
    if (song) song->setVolume(final);
    voiceActive = false;
}

void TutorialManager::DelayedPrimaryText(const std::string& text, float delay)
{
    // Only one text can be pending: a newer one cancels the one still waiting.
    if (m_textRoutine.running()) StopCoroutine(m_textRoutine);
    m_textRoutine = StartCoroutine(TextAfter(text, delay));
}

// Takes the text by value because the coroutine outlives the call, and a reference to the caller's
// string could dangle after the wait.
engine::Routine TutorialManager::TextAfter(std::string text, float delay)
{
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    if (m_TutorialTextPrimary) m_TutorialTextPrimary->setText(text);
    Trigger(m_TutorialTextPrimaryAnim);
}

void TutorialManager::AddRhythmHitIndicator(engine::Vector2 point)
{
    if (TutorialType != TType::Rhythm || !m_RhythmHitMark || !m_RhythmTarget) return;
    engine::GameObject* mark = engine::Object::Instantiate(m_RhythmHitMark, m_RhythmTarget);
    mark->transform()->SetLocalScale(engine::Vector3::one);
    // Both axes are negated and scaled to the board: a hit at (0.1, 0) puts the mark at x =
    // -0.9219.
    mark->transform()->SetLocalPosition(
        engine::Vector3(-point.x * rhythmTargetPositionFactor, -point.y * rhythmTargetPositionFactor, 0));
    mark->SetActive(true);
}

void TutorialManager::AddForceHitIndicator(float speed)
{
    if (TutorialType != TType::Force || !m_ForceHitMark || !m_ForceTarget) return;
    const float threshold = m_GameControlManager ? m_GameControlManager->m_puchThreshold[1] : 2.2f;
    // The mark shows the speed as a share of the threshold. At a threshold of 2.2, a speed of 1.1
    // gives 0.5 and puts the mark at 11.2; anything from 2.2 up stays at 22.4. A threshold of zero
    // or less gives 0 without dividing.
    const float c = std::clamp(threshold > 0 ? speed / threshold : 0.0f, 0.0f, 1.0f);
    engine::GameObject* mark = engine::Object::Instantiate(m_ForceHitMark, m_ForceTarget);
    mark->transform()->SetLocalScale(engine::Vector3::one);
    mark->transform()->SetLocalPosition(engine::Vector3(c * forceTargetPositionFactor, 0, 0));
    mark->SetActive(true);
}

void TutorialManager::EndTutorial()
{
    // Stops LateUpdate from starting another phase while the song fades and the stage is left.
    initialized = false;
    if (engine::AudioSource* song = SongSource()) {
        engine::Tweens::Kill(song);
        engine::Tweens::Volume(*song, 0, 1);
    }
    // Has to be read before TutorialMode is cleared below. A tutorial started through PlayInputs
    // alone doesn't set ExitingTutorial.
    if (InfoProviderStatics::TutorialMode) InfoProviderStatics::ExitingTutorial = true;
    if (m_GameControlManager) m_GameControlManager->tutorialMode = false;
    InfoProviderStatics::TutorialMode = false;
    InfoProviderStatics::TutorialType = InfoProviderStatics::TType::Basic;
    PlayInputs::Current().TutorialMode = false;
    PlayInputs::Current().TutorialType = 0;
    // Comes last, so the mode flags are already reset when the way back to the menu begins.
    if (m_GameControlManager) m_GameControlManager->ReturnToMenu();
}

void TutorialManager::OnDisable()
{
    // Done ahead of the check below, so a restart stops the phases too, although it keeps the mode
    // flags.
    initialized = false;
    // Only a stage that plays the tutorial ends it; a restart keeps it.
    if (!m_armed || restartingGame) return;
    // After EndTutorial the flag is already false, so this does nothing then; it matters when the
    // stage is left in the middle of the tutorial.
    if (InfoProviderStatics::TutorialMode) InfoProviderStatics::ExitingTutorial = true;
    InfoProviderStatics::TutorialMode = false;
    InfoProviderStatics::TutorialType = InfoProviderStatics::TType::Basic;
    PlayInputs::Current().TutorialMode = false;
    PlayInputs::Current().TutorialType = 0;
    if (m_GameControlManager) m_GameControlManager->tutorialMode = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::TutorialManager);

ENGINE_MEMBER_HOOK(orvex::TutorialManager, onPhaseEnded);
ENGINE_DORMANT_MEMBER_HOOK(
    orvex::TutorialManager, onVoice,
    "a listener of the tutorial's voice lines as they start; nothing in the game listens to them");
