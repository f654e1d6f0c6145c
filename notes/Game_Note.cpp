/*
 * Carries a note from set-up through release, hit or miss to removal, and back again after a
 * practice jump. Init prepares it and leaves it switched off or releases it at once;
 * OnEnableTrigger makes it active. Single notes are settled by OnScorePoint and the miss methods,
 * rails by CheckDisableAction from their share of touched contacts. Both end in OnDisableTrigger,
 * which breaks the combo when noteWasFailed is set and puts the note away at once or after a wait.
 * noteIsActive guards this path, so a note is settled once per release.
 */
#include "notes/Game_Note.h"
#include "notes/TutorialSink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/ComponentSearch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "notes/DontGoThroughThings.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/LineScoreDisplayController.h"
#include "notes/NoteDirection.h"
#include "notes/NoteEnabler.h"
#include "notes/NoteSuitHaptics.h"
#include "notes/PlayDriverView.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// Multiplies the scale already there, so a repeated call compounds. Init therefore guards its size
// changes with flags.
void Scale(engine::Transform* t, float factor)
{
    if (t) t->SetLocalScale(t->localScale() * factor);
}

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
int HalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// ---------------------------------------------------------------- values

int Game_Note::ScoringValue() const
{
    // A section stands while its ComboId is not among the failed ones. Without a driver or a list
    // it does not count as standing, and an event note is then worth no more than a plain one.
    const bool sectionStands = gameManager && gameManager->FailedEventsList &&
                               std::find(gameManager->FailedEventsList->begin(), gameManager->FailedEventsList->end(),
                                         NoteRef.ComboId) == gameManager->FailedEventsList->end();
    // With the values from Init, a two-hand event note brings 2000 and a one-hand one 1500; once
    // the section has failed, both bring 1000.
    if (IsEventNote() && sectionStands) return IsType2() ? m_noteValueSp2 : m_noteValueSp1;
    return m_noteValue;
}

int Game_Note::RailValuePerSecond() const
{
    // The same test as in ScoringValue, so a rail loses its special rate when its section has
    // failed.
    const bool sectionStands = gameManager && gameManager->FailedEventsList &&
                               std::find(gameManager->FailedEventsList->begin(), gameManager->FailedEventsList->end(),
                                         NoteRef.ComboId) == gameManager->FailedEventsList->end();
    if (IsEventNote() && sectionStands) return IsType2() ? m_noteValueSp2Rail : m_noteValueSp1Rail;
    return m_noteValueRail;
}

int Game_Note::LineTotalValue() const
{
    // Rails shorter than a second are paid as a full second. At 2000 per second, 0.4 s gives 2000
    // and 2.5 s gives 5000.
    return HalfEven(std::max(_durationOnSeconds, 1.0f) * static_cast<float>(RailValuePerSecond()));
}

float Game_Note::GetCompletionPercent() const
{
    // A rail with 6 segment colliders has a total of 8 with its head and end, so 6 touched
    // contacts make three quarters of maxPercent. Init must have run, as it sets the total to at
    // least 1.
    return static_cast<float>(currentColliders * maxPercent) / totalColliders;
}

void Game_Note::Score(int points, HitHand hand, ContactState state)
{
    if (!gameManager) return;
    HitResult hit;
    hit.quality = state;
    hit.points = points;
    hit.hand = hand;
    hit.kind = IsRail() ? HitResult::Kind::RailEnd : HitResult::Kind::Note;
    hit.note = this;
    gameManager->OnScore(hit);
}

// ---------------------------------------------------------------- set-up

void Game_Note::CollectContactPoints()
{
    // The search runs over all children, so on a rail the line has to be built first. Each point
    // is also registered with the driver under its object's instance id.
    _contactPoint = engine::search::GetComponentsInChildren<Game_NoteContactPoint>(gameObject());
    for (Game_NoteContactPoint* point : _contactPoint) {
        point->parentNote = this;
        point->isActive = true;
        if (gameManager) gameManager->SaveToCache(point->gameObject()->GetInstanceID(), point);
    }
}

// Runs at set-up and again from ResetNoteOnTimeJump. Steps that would add up, such as scaling,
// counting and numbering, are therefore guarded by flags on the note. A new step has to give the
// same result when repeated or get a flag too.
void Game_Note::Init(PlayDriverView* controller)
{
    gameManager = controller;
    TakeOwnLookParts();
    m_noteValue = 1000;
    m_noteValueRail = 2000;
    m_noteValueSp1 = 1500;
    m_noteValueSp1Rail = 3000;
    m_noteValueSp2 = 2000;
    m_noteValueSp2Rail = 4000;
    _currContactState = ContactState::Good;

    if (!m_line) m_line = engine::search::GetComponentInChildren<Game_LineWaveCustom>(gameObject());
    // The rail part is made from the template only for a rail that brought neither a line nor a
    // segment object. A re-armed rail already has its line and skips this.
    if (!m_line && !m_longSegment && m_railPartTemplate && IsRail()) {
        engine::GameObject* part = engine::Object::Instantiate(m_railPartTemplate, transform());
        part->SetName(m_railPartTemplate->name());
        m_line = engine::search::GetComponent<Game_LineWaveCustom>(*part);
    }
    if (!m_longSegment && m_line) m_longSegment = m_line->gameObject();
    if (!ColliderObject) {
        if (auto* point = engine::search::GetComponentInChildren<Game_NoteContactPoint>(gameObject()))
            ColliderObject = point->gameObject();
    }

    // Re-arming after a practice jump runs Init again: sizes change once.
    if (!NoteSizeSet && gameManager) {
        NoteSizeSet = true;
        const float factor = gameManager->noteSize == 1 ? 0.9f : gameManager->noteSize == 2 ? 1.35f : 1.0f;
        if (factor != 1.0f) {
            if (outherSphereRenderer) Scale(outherSphereRenderer->transform(), factor);
            if (ColliderObject) Scale(ColliderObject->transform(), factor);
        }
    }

    SetUpHoloLook();

    const bool directional =
        gameManager && gameManager->DirectionalNotes() && NoteRef.Direction != Note::NoteDirection::None;
    // Only a note that shows its arrow has one of its own.
    if (directional) OwnLookPart(m_directionObject);
    // The arrow is used only when it sits under this note; otherwise it belongs elsewhere, and
    // writing to its script would change it for others.
    if (!m_directionScript && m_directionObject && m_directionObject->transform()->IsChildOf(transform()))
        m_directionScript = m_directionObject->GetComponent<NoteDirection>();
    if (directional && m_directionScript) {
        m_directionScript->DirectionType = static_cast<int>(NoteRef.Direction) - 1;
        m_directionScript->ParentColor = NoteColor;
        m_directionScript->gameManager = gameManager;
        // Cleared first because a one-hand special may be hit by either hand, so it has no orb to
        // aim at.
        m_directionScript->indicatorTarget = nullptr;
        if (NoteRef.Type == Note::NoteType::RightHanded || NoteRef.Type == Note::NoteType::BothHandsSpecial)
            m_directionScript->indicatorTarget = gameManager->rightControllerIndicator;
        else if (NoteRef.Type == Note::NoteType::LeftHanded)
            m_directionScript->indicatorTarget = gameManager->leftControllerIndicator;
    }
    if (directional)
        ShowLookPart(m_directionObject);
    else
        HideLookPart(m_directionObject);

    if (IsRail()) {
        hasLongSegment = true;
        // Has to run before BuildLine, which paints the rings with the RingColor set here.
        SetUpRailColors();
        if (m_line) {
            const bool spiral = gameManager && gameManager->spiralMode;
            m_line->targetOptional = spiral && SpiralNodePositions && !SpiralNodePositions->empty()
                                         ? *SpiralNodePositions
                                         : *NoteRef.Segments;
            // Does nothing on a re-armed rail, which keeps the line and colliders of its first
            // set-up.
            m_line->BuildLine();
        }
        if (HoloLook()) ShowLookPart(miniSphere);
        // The line's segment colliders, the head and the end point.
        totalColliders = static_cast<float>((m_line ? m_line->TotalColliders() : 0) + 2);
        CollectContactPoints();
        // The rail part is searched first, and the whole note only when it holds no end point.
        if (m_longSegment) _noteEndPoint = engine::search::GetComponentInChildren<Game_NoteEndPoint>(m_longSegment);
        if (!_noteEndPoint) _noteEndPoint = engine::search::GetComponentInChildren<Game_NoteEndPoint>(gameObject());
        if (_noteEndPoint) {
            _noteEndPoint->parentNote = this;
            if (gameManager) gameManager->SaveToCache(_noteEndPoint->gameObject()->GetInstanceID(), _noteEndPoint);
        }
    } else {
        CollectContactPoints();
        hasLongSegment = false;
        // OnScorePoint takes a total of exactly 1 as the sign of a single note.
        totalColliders = 1;
        // A single note has no use for a rail part. The line sits on or under that object, so both
        // pointers are cleared together.
        if (m_longSegment) {
            m_longSegment->SetActive(false);
            engine::Object::Destroy(m_longSegment);
            m_longSegment = nullptr;
            m_line = nullptr;
        }
    }

    // Comes before the count, so that notes are counted as punch notes only when the driver asks
    // for punching.
    if (gameManager && !gameManager->NoteNeedBePunched()) IsBoxingNote = false;
    // Once per note, though re-arming runs this again.
    if (IsBoxingNote && gameManager && !CountedAsPunchNote) {
        CountedAsPunchNote = true;
        ++gameManager->totalPuchNotes;
    }

    _noteEnabler = engine::search::GetComponentInChildren<NoteEnabler>(gameObject());
    if (_noteEnabler) {
        _noteEnabler->parentNote = this;
        if (gameManager) gameManager->SaveToCache(_noteEnabler->gameObject()->GetInstanceID(), _noteEnabler);
    }

    if (!dontGoThrough) dontGoThrough = engine::search::GetComponentInChildren<DontGoThroughThings>(gameObject());
    if (dontGoThrough && gameManager) {
        // Both orbs are handed over before AimAtOrbs is called, since the aiming concerns them.
        dontGoThrough->myEvenHandlerLeft = gameManager->leftControllerIndicator;
        dontGoThrough->myEvenHandlerRight = gameManager->rightControllerIndicator;
        dontGoThrough->AimAtOrbs();
    }

    // Faster and harder play gets a larger hit collider, once per note.
    if (!ColliderEnlarged && gameManager && ColliderObject) {
        // Without a state object the difficulty counts as Normal, so only the selected speed can
        // enlarge the collider.
        const TrackDifficulty difficulty =
            gameManager->hasStateObject() ? gameManager->inputs().CurrentDifficulty : TrackDifficulty::Normal;
        const bool hard = difficulty == TrackDifficulty::Hard || difficulty == TrackDifficulty::Expert ||
                          difficulty == TrackDifficulty::Master || difficulty == TrackDifficulty::Custom;
        if (gameManager->SpeedSelected() > 0 || hard) {
            ColliderEnlarged = true;
            // Comes on top of the note size: a small note's collider ends at 0.9 * 1.65 = 1.485
            // times its scale, a large one's at 1.35 * 1.65 = 2.2275.
            Scale(ColliderObject->transform(), 1.65f);
        }
    }

    // Special sections are numbered as the notes are made; the re-arming of
    // a practice jump must not number a note a second time.
    if (gameManager && !eventListRegistered) {
        eventListRegistered = true;
        if (IsEventNote())
            gameManager->AddNoteToEventList(this);
        else
            gameManager->updateEventID = true;
    }
    SetNoteRenderersRef();

    // Keeps the starting values for a later reset. On a re-armed rail the reset has already put
    // the segment value and the bonus back, so played values are not taken for originals.
    originalNoteValue = m_noteValue;
    originalNoteValueSp1 = m_noteValueSp1;
    originalNoteValueSp2 = m_noteValueSp2;
    originalSegmentValue = m_segementValue;
    originalMaxCompletionBonus = m_maxCompletionBonus;
    unspunVector = transform()->localPosition();

    ChooseLook();
    if (IsRail()) EnableLookPart(lineMaterialAnimationController, false);

    // Notes due this early are released right away, so the set-up above must be complete by now.
    // The others stay off until their enabler calls OnEnableTrigger.
    if (NoteTimeOnMS <= RELEASE_AT_ONCE_MS)
        OnEnableTrigger();
    else
        gameObject()->SetActive(false);

    if (m_wrapContainer) cumulativeContainerScale = m_wrapContainer->transform()->localScale();
}

// ---------------------------------------------------------------- release

void Game_Note::OnEnableTrigger()
{
    // A failed note is not released again; only the reset after a time jump clears the flag.
    if (noteIsActive || noteWasFailed) return;
    noteIsActive = true;
    noteWasFailed = false;
    PlayTrackView* track = gameManager ? gameManager->Track() : nullptr;
    if (!isOnOtherRail && track) {
        if (engine::Transform* holder = track->ReleasedNotesHolder()) transform()->SetParent(holder, false);
    }
    const bool spinPlay =
        gameManager && gameManager->hasStateObject() && gameManager->inputs().RotationModeEnabled != 0;
    // Depth tells whether a note has passed only while notes come straight along the track, so
    // spin play skips the test.
    engine::Transform* head = gameManager ? gameManager->headset : nullptr;
    if (head && !spinPlay && transform()->position().z < head->position().z) {
        // Released after it has passed the player: nothing could hit it.
        Score(ScoringValue(), HitHand::None, ContactState::Perfect);
        OnDisableTrigger(false, false, 0);
        return;
    }
    if (m_wrapContainer) m_wrapContainer->SetActive(true);
    if (gameManager && !isOnOtherRail) gameManager->AddNoteToSpinList(this);
    if (gameManager) gameManager->AddNoteToActiveList(this);
    // Asked again after Init, as a slot of the driver may still be empty.
    SetNoteRenderersRef();
}

void Game_Note::SetNoteRenderersRef()
{
    if (!gameManager) return;
    const int kind = static_cast<int>(NoteRef.Type);
    // The type is used as an index into the driver's renderer arrays, so values outside 0 to 3 are
    // turned away.
    if (kind < 0 || kind > 3) return;
    // The first note of a kind fills the slot, and later ones leave it alone.
    if (!gameManager->noteRenderers[kind]) gameManager->noteRenderers[kind] = outherSphereRenderer;
    if (!gameManager->noteRenderersHolo[kind]) gameManager->noteRenderersHolo[kind] = holoRingRenderer;
    if (!gameManager->railRenderers[kind] && IsRail() && m_line) gameManager->railRenderers[kind] = m_line->lrComp();
}

// With true the note is released. With false its time is over: a hosted power-up is collected as a
// perfect hit, and an untouched single note is missed. A rail is left running, because its end
// point settles it.
void Game_Note::OnEnablerCollision(bool enable)
{
    if (enable) {
        OnEnableTrigger();
        return;
    }
    if (!noteIsActive) return;
    if (hostingPowerup) {
        SetCurrContactState(ContactState::Perfect);
        OnScorePoint(HitHand::None);
    } else if (!hasLongSegment && !noteWasFailed) {
        // Has to be set before OnDisableTrigger, which reads it to decide whether the combo
        // breaks.
        noteWasFailed = true;
        if (InfoProviderSettings::BHapticsEnabled())
            if (NoteSuitHaptics* suit = NoteSuitHaptics::Current())
                suit->TriggerMiss(NoteRef.Position[0], NoteRef.Position[1]);
        OnDisableTrigger(false, false, 0);
    }
    NormaliceSpecialsVars();
}

void Game_Note::NormaliceSpecialsVars()
{
    // Inside a special section the variables stay as they are until its closing note.
    if (gameManager && (!IsEventNote() || isEndSpecialNote)) gameManager->NormaliceSpecialVars();
}

void Game_Note::HostPowerup(engine::GameObject* powerup)
{
    // From here on the miss methods leave the note alone, and its passing counts as a collected
    // power-up.
    hostingPowerup = true;
    hostedPowerup = powerup;
    if (powerup) {
        powerup->transform()->SetParent(transform(), false);
        powerup->transform()->SetLocalPosition(engine::Vector3::zero);
    }
    HideLooksForPowerup();
}

// ---------------------------------------------------------------- hits and misses

void Game_Note::OnScorePoint(HitHand hand)
{
    // Rails have a total of at least 2 and are turned away here; CheckDisableAction scores them.
    if (!noteIsActive || totalColliders != 1) return;
    Score(ScoringValue(), hand, _currContactState);
    // The closing note is scored first, and only then is its section reported as completed.
    if (isEndSpecialNote && canSendEventSpecial && gameManager) {
        m_noteValue = ScoringValue();
        gameManager->OnSpecialEnd(false, NoteRef.ComboId, true);
    }
    OnDisableTrigger(false, false, 0);
}

// The miss of a two-hand note whose orbs were too far apart. A hosted power-up does not need both
// hands and is collected all the same.
void Game_Note::OnScorePoint(bool /*notClose*/)
{
    if (hostingPowerup) {
        OnScorePoint(HitHand::None);
        return;
    }
    if (noteWasFailed || !noteIsActive) return;
    noteWasFailed = true;
    OnDisableTrigger(true, true, 0);
}

// The miss by the wrong hand; the first argument below carries that to the combo break.
void Game_Note::NoTypeOfHand()
{
    if (noteWasFailed || hostingPowerup || !noteIsActive) return;
    noteWasFailed = true;
    OnDisableTrigger(true, false, 0);
}

// The miss of a note that was touched but not punched; the combo breaks without a wrong-hand or
// distance reason.
void Game_Note::NoteNotPunched()
{
    if (hostingPowerup || !noteIsActive) return;
    noteWasFailed = true;
    OnDisableTrigger(false, false, 0);
}

// Marks the note as lost with its section and goes no further. Because it is no longer active,
// OnDisableTrigger returns early and the combo is not broken again for it.
void Game_Note::ParentEventWasFailed()
{
    if (hostingPowerup) return;
    noteWasFailed = true;
    noteIsActive = false;
}

void Game_Note::ShowPerfectChance()
{
    if (!m_perfectSignal) return;
    // OwnLookPart can swap m_perfectSignal for a copy belonging to this note. The earlier system
    // is remembered, so that DisableNote can destroy the copy and point back to it.
    engine::ParticleSystem* const kinds = m_perfectSignal;
    OwnLookPart(kinds->gameObject());
    if (m_perfectSignal != kinds) m_kindPerfectSignal = kinds;
    if (!m_perfectSignal) return;
    // Rewinds a signal that is not playing to its start; a running one is not restarted this way.
    if (!m_perfectSignal->isPlaying()) m_perfectSignal->Simulate(0, true, true);
    m_perfectSignal->Play();
}

// ---------------------------------------------------------------- rails

void Game_Note::UpdateLineContactCount()
{
    // Raised first, as the brightness is worked out from the new count.
    currentColliders += 1;
    totalContinousSegmetsFail = std::max(0, totalContinousSegmetsFail - 1);
    DoLineBrightness();
    DoLineScoreSetting(true);
}

void Game_Note::SetUpRailColors()
{
    // The full colour is stored as hue, saturation and value, and each later dimming starts from
    // it. LineColor must therefore be undimmed when this runs.
    if (gameManager && gameManager->m_lineColorFill) engine::Color::RGBToHSV(LineColor, LineH, LineS, LineV);
    if (!m_line) return;
    m_line->RingColor = NoteColor;
    engine::LineRenderer* line = m_line->lrComp();
    if (!line || !line->sharedMaterial()) return;
    // Written to the shared material, so rails that still share it take the colour together.
    line->sharedMaterial()->SetColor("_Color", LineColor);
    line->sharedMaterial()->SetColor("_EmissionColor", LineColor);
    line->sharedMaterial()->SetFloat("_EmissionStrength", 2);
}

void Game_Note::RestoreLineColor()
{
    // Reset before the early returns, so the next run starts by dimming again in any case.
    colorDown = true;
    if (!gameManager || !gameManager->m_lineColorFill) return;
    LineColor = engine::Color::HSVToRGB(LineH, LineS, LineV);
    engine::LineRenderer* line = m_line ? m_line->lrComp() : nullptr;
    const bool ownMaterial =
        line && (line->hasInstancedMaterial() || (vanishMaterialRail && line->sharedMaterial() == vanishMaterialRail));
    if (!ownMaterial) return;  // never dimmed: it still shows the kind's colour
    auto own = OwnLineMaterial();
    own->SetColor("_Color", LineColor);
    own->SetColor("_EmissionColor", LineColor);
}

void Game_Note::DoLineBrightness()
{
    if (wasColorBlinked || !gameManager || !gameManager->m_lineColorFill || RainbowLook() ||
        InfoProviderStatics::VanishMode < 1 || gameManager->IsExperienceStage())
        return;
    // With 10 contacts, t is 0.4 after the third and 0.2 after the fourth, which turns the
    // direction. The fifth gives 5 / 8 = 0.625, and the eighth is back at 1.
    const float c = static_cast<float>(currentColliders), total = totalColliders;
    // Down to dark by about a third of the contacts, then back up to full
    // brightness by the share a rail needs to score.
    const float t = std::clamp(colorDown ? 1 + c / (-0.5f * total) : c / (0.8f * total), 0.0f, 1.0f);
    LineColor = engine::Color::HSVToRGB(t * LineH, t * LineS, t * LineV);
    if (auto own = OwnLineMaterial()) {
        own->SetColor("_Color", LineColor);
        own->SetColor("_EmissionColor", LineColor);
    }
    // Turns once per run; RestoreLineColor sets it back for the next.
    if (t <= 0.3f) colorDown = false;
}

std::shared_ptr<engine::Material> Game_Note::OwnLineMaterial()
{
    engine::LineRenderer* line = m_line ? m_line->lrComp() : nullptr;
    if (!line) return nullptr;
    // The vanish look has already given the rail a copy of its own; a second
    // copy would cut the line off from its dissolve.
    if (vanishMaterialRail && line->sharedMaterial() == vanishMaterialRail) return vanishMaterialRail;
    return line->material();
}

void Game_Note::DoLineScoreSetting(bool show)
{
    if (LowPointsLine) SetCurrContactState(ContactState::Bad);
    // Each contact shows an equal share of the rail: 5000 points over 8 contacts give 625.
    m_segementValue = HalfEven(static_cast<float>(LineTotalValue()) / totalColliders);

    // Sides of the rail score labels: 0 left, 1 right.
    int sides[2] = {-1, -1};
    switch (NoteRef.Type) {
    case Note::NoteType::RightHanded: sides[0] = 1; break;
    case Note::NoteType::LeftHanded: sides[0] = 0; break;
    case Note::NoteType::OneHandSpecial:
        // The side is remembered because OnDisableTrigger clears noteCurrentController before it
        // hides the label. Without the copy, the hiding call would not know which side to clear.
        if (!noteCurrentController.empty()) LineSideInDisplay = noteCurrentController;
        if (LineSideInDisplay.empty()) return;
        sides[0] = LineSideInDisplay == leftControllerAlias ? 0 : 1;
        break;
    case Note::NoteType::BothHandsSpecial: sides[0] = 0, sides[1] = 1; break;
    default: return;
    }
    auto* display = LineScoreDisplayController::s_instance;
    if (!display) return;
    engine::Color colour = engine::Color::white;
    if (gameManager) {
        const ContactState state = LowPointsLine ? ContactState::Bad : CurrContactState();
        colour = state == ContactState::Bad       ? gameManager->BadPromtColor
                 : state == ContactState::Perfect ? gameManager->PerfectPromtColor
                                                  : gameManager->GoodPromtColor;
    }
    for (int side : sides) {
        if (side < 0) continue;
        if (show)
            display->SetLineScore(m_segementValue, side, colour, LineTotalValue());
        else
            display->HideLineScore(side);
    }
}

void Game_Note::DoLineColorBlink()
{
    if (!hasLongSegment || wasColorBlinked) return;
    // Every touched segment lowers the count again, so a run of failed
    // segments longer than this is what marks the rail as failed.
    if (totalContinousSegmetsFail < MAX_CONTINUOUS_SEGMENT_FAILS) {
        // Up to the limit a failed segment is only counted; the next one beyond it marks the rail.
        ++totalContinousSegmetsFail;
        return;
    }
    // Makes the failure final for this run: later calls return at once, the dimming stops, and the
    // completion bonus is gone.
    wasColorBlinked = true;
    m_maxCompletionBonus = 0;
    if (TutorialSink* tutorial = gameManager && gameManager->tutorialMode ? TutorialSink::Current() : nullptr) {
        // A rail lost to the other hand (or to none) is told as the wrong hand.
        const bool leftRail = NoteRef.Type == Note::NoteType::LeftHanded;
        const bool rightRail = NoteRef.Type == Note::NoteType::RightHanded;
        const bool wrongHand = (leftRail && noteCurrentController != leftControllerAlias) ||
                               (rightRail && noteCurrentController != rightControllerAlias);
        // The message is set before the phase is failed, so that it is in place by then.
        tutorial->SetFailMessage(wrongHand ? TutorialFail::WrongHand : TutorialFail::Rail);
        tutorial->FailPhase();
    }
}

void Game_Note::StartPointMiss()
{
    // Once the start point is no longer active, passing it is not a miss.
    if (!startPointActive) return;
    if (TutorialSink* tutorial = gameManager && gameManager->tutorialMode ? TutorialSink::Current() : nullptr)
        tutorial->FailPhase();
    DoLineColorBlink();
}

// Needs no check of its own, since CheckDisableAction turns away a settled rail. The delay is
// fixed at 1, whatever the caller passes.
void Game_Note::OnEndPointFromIndicator(HitHand hand, float /*delayGO*/) { CheckDisableAction(hand, 1); }

void Game_Note::OnEndPointCollision()
{
    if (hasLongSegment && noteIsActive) CheckDisableAction(HitHand::None, 1);
}

void Game_Note::OnLongSegmentExit()
{
    if (hasLongSegment && noteIsActive) CheckDisableAction(HitHand::None, 1);
}

void Game_Note::CheckDisableAction(HitHand hand, float delayGO)
{
    // A settled rail stays on the track for its removal delay, and its end
    // point can still pass the marker then: it must not score a second time.
    if (!noteIsActive) return;
    const int points = LineTotalValue();
    const bool endsSection = isEndSpecialNote && canSendEventSpecial && gameManager;
    // All or nothing: at or above the least share the rail brings its full value, below it no
    // points at all.
    if (GetCompletionPercent() >= m_minContactPercent) {
        Score(points, hand, _currContactState);
        if (endsSection) gameManager->OnSpecialEnd(false, NoteRef.ComboId, true);
    } else {
        // A missed closing rail fails its section through the combo break of
        // its removal, like any missed note of the section; ending it here as
        // a success would count it completed, with the success feedback.
        noteWasFailed = true;
    }
    OnDisableTrigger(false, false, delayGO);
}

// ---------------------------------------------------------------- removal

void Game_Note::OnDisableTrigger(bool wasWrongHand, bool wasNotHandsClose, float delayGO)
{
    // Cleared before the driver is told, so calls that come back to this note during the combo
    // break find it already settled.
    if (!noteIsActive) return;
    noteIsActive = false;
    if (noteWasFailed) {
        if (gameManager) gameManager->OnComboBreak(HitMiss{wasWrongHand, wasNotHandsClose, NoteRef.ComboId, true});
        if (hasLongSegment) {
            if (m_line) {
                if (auto* colliders = m_line->collidersObject()) colliders->SetActive(false);
            }
            if (_noteEndPoint) _noteEndPoint->gameObject()->SetActive(false);
            // Needs the controller that held the rail, so it has to come before
            // noteCurrentController is cleared below.
            if (gameManager) gameManager->StopCosumeEffect(noteCurrentController);
        }
        // A missed opening note fails its section before it ever opened.
        if (isSpecialNote && !isEndSpecialNote && canSendEventSpecial && gameManager)
            gameManager->OnSpecialEnd(true, NoteRef.ComboId, false);
        Util_NoteHitEffectsStack::InstantiateFailEffect(*this);
    }
    // Only the visible container is hidden here. The note's own object stays on, so that
    // LateUpdate can count down a delayed removal.
    if (m_wrapContainer) m_wrapContainer->SetActive(false);
    noteCurrentController.clear();
    if (hasLongSegment) DoLineScoreSetting(false);
    // The delay is only compared with zero; how long a delayed note waits is set by
    // DISABLE_CHECK_WAIT.
    if (delayGO == 0) {
        DisableNote();
    } else {
        doDisableCheck = true;
        lastDisableCheck = 0;
    }
}

void Game_Note::LateUpdate()
{
    if (!doDisableCheck) return;
    lastDisableCheck += engine::Time::smoothDeltaTime();
    // The wait adds up smoothed frame times, so the note goes on the first frame that reaches it.
    if (lastDisableCheck < DISABLE_CHECK_WAIT) return;
    doDisableCheck = false;
    lastDisableCheck = 0;
    DisableNote();
}

void Game_Note::DisableNote()
{
    // A delayed removal can meet a note that is already being destroyed, which must not be moved
    // or switched off any more.
    if (isDestroyed() || destroyRequested()) return;
    // The note leaves both driver lists before it is switched off and moved to the holder of
    // finished notes.
    if (gameManager) gameManager->RemoveNoteFromSpinList(this);
    if (gameManager) gameManager->RemoveNoteFromActiveList(this);
    gameObject()->SetActive(false);
    if (!isOnOtherRail && gameManager && gameManager->Track())
        transform()->SetParent(gameManager->Track()->DisabledTrackNotesHolder(), false);
    // A put-away note shows no signal: its copy goes, so a song's memory does
    // not climb back as its notes pass the perfect window.
    if (m_kindPerfectSignal) {
        if (m_perfectSignal) engine::Object::Destroy(m_perfectSignal->gameObject());
        m_perfectSignal = m_kindPerfectSignal;
        m_kindPerfectSignal = nullptr;
    }
}

// Puts the note away at once without points or a combo break, and cancels a removal that is still
// waiting.
void Game_Note::DoDisableNote()
{
    noteIsActive = false;
    doDisableCheck = false;
    DisableNote();
}

void Game_Note::ResetNoteOnTimeJump()
{
    try {
        // These flags must be clear before Init, which may release the note at once through
        // OnEnableTrigger; that returns early for an active or failed note.
        noteIsActive = false;
        noteWasFailed = false;
        doDisableCheck = false;
        if (hasLongSegment) {
            if (m_line) {
                // A failed rail had its colliders and end point switched off, and BuildLine will
                // not make them anew.
                if (auto* colliders = m_line->collidersObject()) colliders->SetActive(true);
            }
            if (_noteEndPoint) _noteEndPoint->gameObject()->SetActive(true);
            wasColorBlinked = false;
            // A rail dimmed before the jump comes back at its full colour, or
            // the set-up would take the dim colour for its full one.
            RestoreLineColor();
            totalContinousSegmetsFail = 0;
            currentColliders = 0;
            // Put back before Init, which stores the current values as the originals again.
            m_segementValue = originalSegmentValue;
            m_maxCompletionBonus = originalMaxCompletionBonus;
        }
        // Lets the note report the start or end of its section once more on the replayed stretch.
        if (IsEventNote()) canSendEventSpecial = true;
        m_noteValue = originalNoteValue;
        m_noteValueSp1 = originalNoteValueSp1;
        m_noteValueSp2 = originalNoteValueSp2;
        if (m_wrapContainer) m_wrapContainer->SetActive(true);
        noteCurrentController.clear();
        isFirstHit = true;
        startPointActive = true;
        // Last, because it works from the state restored above and ends by releasing the note or
        // switching it off.
        Init(gameManager);
    } catch (...) {
        // An abandoned reset leaves the note as far as it got.
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_Note);
