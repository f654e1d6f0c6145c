// Special sections: runs of special notes of one kind, numbered as the notes
// are made, opened by the hit on their first note, closed by their last and
// failed by any miss.
#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "rig/Util_HitSFXSource.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"
#include "stages/Util_ConsumeSwitchHelper.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

namespace {

// Many stage objects here are optional, so a missing one is skipped and callers need no check of
// their own.
void SetActive(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

// Asks for the object's own active flag; a missing object counts as not shown.
bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

// The renderer a failed note's grey goes to: its own copy of the material,
// so notes of the same kind in other sections keep their colour.
void PaintNote(Game_Note* note, const engine::Color& c, bool holo, bool final)
{
    if (!note) return;
    // Holds the address of the note's field, not the renderer itself, so the field can be read
    // again after OwnLookPart has run. A holo note without a ring falls back to the outer sphere.
    engine::Renderer** part = holo && note->holoRingRenderer ? &note->holoRingRenderer : &note->outherSphereRenderer;
    if (final && !holo && note->IsBoxingNote && note->boxingSphereRenderer) part = &note->boxingSphereRenderer;
    if (!*part) return;
    // The note's own part: a look it still shares with its kind is copied first.
    note->OwnLookPart((*part)->gameObject());
    // Read anew through the field, because OwnLookPart may have put another renderer there.
    engine::Renderer* renderer = *part;
    const auto material = renderer->material();
    if (!material) return;
    material->SetColor("_Color", c);
    material->SetColor("_EmissionColor", c);
    material->SetFloat("_EmissionStrength", 0.8f);
}

}  // namespace

void GameControlManager::InitConsumeSwitchers()
{
    // Found at each call: a stage may have none, or bring them after it wakes.
    // Hidden ones too, so a hand shown again later already has the right colour.
    for (Util_ConsumeSwitchHelper* helper : engine::Object::FindObjectsOfType<Util_ConsumeSwitchHelper>(true))
        helper->InitConsumer();
}

// ---------------------------------------------------------------- numbering

void GameControlManager::AddNoteToEventList(Game_Note* note)
{
    // A note joins the running section while its type matches the previous note's; a change of
    // type, the very first note or updateEventID opens a new one. With lastEventID at 4, notes of
    // types A, A, B get sections 5, 5, 6; the first A and the B are marked as openers, and the
    // second A as an end once B arrives.
    if (!note) return;
    if (!EventList) EventList.emplace();
    const bool newSection = !LastEventNote || LastEventNote->NoteRef.Type != note->NoteRef.Type || updateEventID;
    if (newSection) {
        ++lastEventID;
        updateEventID = false;
        note->isSpecialNote = true;
    }
    // Must be set before the end mark below, which compares this number with the previous note's.
    note->NoteRef.ComboId = lastEventID;
    (*EventList)[lastEventID].push_back(note);
    if (LastEventNote) LastEventNote->isEndSpecialNote = LastEventNote->NoteRef.ComboId != note->NoteRef.ComboId;
    LastEventNote = note;
}

// Numbering goes on from lastEventID rather than starting again. Setting updateEventID makes the
// next note open a section even if its type equals that of the last note before the clear.
void GameControlManager::ClearEvents()
{
    if (EventList) EventList->clear();
    updateEventID = true;
}

// AddNoteToEventList marks a section's end only when a note of the next section follows, so the
// final section gets its mark here. Run it once all notes are added: a note added to that section
// later would not be its marked end.
void GameControlManager::EventsDebugger()
{
    if (!EventList) return;
    for (auto& [id, notes] : *EventList)
        if (!notes.empty() && notes.back()) notes.back()->isEndSpecialNote = true;
}

// Looks up with find, so asking about an unknown section adds no empty entry; it gives 0, as does
// a missing list.
int GameControlManager::GetTotalNotesOnEvent(int evenID) const
{
    if (!EventList) return 0;
    const auto it = EventList->find(evenID);
    return it == EventList->end() ? 0 : static_cast<int>(it->second.size());
}

// ---------------------------------------------------------------- opening

void GameControlManager::OnSpecialNoteHit(const std::string& alias, bool type2, int eventID)
{
    if (isOnSpecialMode) {
        // The running section ends by its own number and is judged by its own
        // state; the new one stays unopened. Ending it as section -1 (equal to
        // _LastDisposeEvent before any section was cleared) greyed the notes
        // of the section just hit, and once one had been cleared counted the
        // old one as completed whatever it was.
        OnSpecialEnd(false, _currentEventRunning, false);
        // Set only after OnSpecialEnd, which was handed the old number. From here a failure
        // reported without a section number falls on the new section.
        _currentEventRunning = eventID;
        return;
    }
    _currentEventRunning = eventID;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->ResetShadowSpecialScore();
    isOnSpecialMode = true;
    isType2Special = type2;
    isLowSpecialMode = false;
    // OnSpecialEnd can raise this flag and a successful end leaves it raised, so each section that
    // opens has to start from false.
    notEnoughNotes = false;
    SetActive(m_endOfSpecialObject, false);
    endOfSpecialActive = false;

    // A two-hand section asks for a controller update through a flag, while a one-hand section
    // shades only the hand whose alias made the hit. Another alias shades neither.
    if (type2) {
        updateControllRenders = true;
    } else if (alias == Game_Note::leftControllerAlias) {
        DoShader(true, AllowedControl::Left);
    } else if (alias == Game_Note::rightControllerAlias) {
        DoShader(true, AllowedControl::Right);
    }
    DoPlatformColors(SectionColor(), 0);

    // A section below the minimum still runs and has its hand and platform colours by now, but
    // gets no clip, particles or opening effects. A negative number means the section is unknown,
    // so its size is not tested.
    if (eventID >= 0 && GetTotalNotesOnEvent(eventID) < MIN_NOTES_TO_SPECIAL_EFFECTS) {
        notEnoughNotes = true;
        return;
    }
    InitConsumeSwitchers();
    DoPlatformParticles();
    DoFeetColor();
    PlaySpecialClip(Util_HitSFXSource::ComboClip(), Game_InfoProvider::SpecialHitVol());
    ShowOpenEffects();
}

// ---------------------------------------------------------------- ending

void GameControlManager::OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess)
{
    // Ends a section in three stages: it notes a failure, closes the looks, then judges. A failure
    // is handled even when no section is open, whereas a success without an open section does
    // nothing unless forceSuccess is set.
    try {
        if (eventID >= 0 && GetTotalNotesOnEvent(eventID) < MIN_NOTES_TO_SPECIAL_EFFECTS) notEnoughNotes = true;
        if (wasFailed) {
            // The number is entered once, however many misses the section takes.
            if (FailedEventsList &&
                std::find(FailedEventsList->begin(), FailedEventsList->end(), eventID) == FailedEventsList->end())
                FailedEventsList->push_back(eventID);
        } else if (!isOnSpecialMode && !forceSuccess) {
            return;
        }

        isOnSpecialMode = false;
        Game_ScoreManager* score = Game_ScoreManager::s_instance;
        // A short section has no effects of its own to close, so only its shadow score is dropped.
        // If effects are still on show, ShowCloseEffects must run all the same, since it hides the
        // opening ones.
        if (notEnoughNotes && !AreSpecialEffectsBeingPlayed()) {
            if (score) score->ResetShadowSpecialScore();
        } else {
            ShowCloseEffects();
        }
        DoShader(false, AllowedControl::Both);

        // A section whose notes were already greyed stays failed: if section 7 was the last one
        // disposed of, a later end of 7 with wasFailed false is still judged a failure and is not
        // counted as completed.
        const bool failed = wasFailed || eventID == _LastDisposeEvent;
        if (failed && !isLowSpecialMode) {
            isLowSpecialMode = true;
            PlaySpecialClip(Util_HitSFXSource::ComboFailClip(), Game_InfoProvider::SpecialFailVol());
            // A negative number falls back to the running section: a failure sent as -1 while
            // section 7 runs greys the notes of 7.
            ClearFailedEventsNotes(eventID < 0 ? _currentEventRunning : eventID);
            if (score) {
                score->EventFailed();
                score->ResetTonemapping();
            }
        } else if (!failed) {
            if (eventID >= 0 && GetTotalNotesOnEvent(eventID) < MIN_NOTES_TO_SPECIAL_EFFECTS) notEnoughNotes = true;
            if (!isLowSpecialMode) {
                // Short sections count as completed too; only the celebration below is kept for
                // those with enough notes. SetFinishLevelMP files this count as specialsComplete.
                ++totalEventsCompleted;
                if (!notEnoughNotes) {
                    PlaySpecialClip(Util_HitSFXSource::ComboEndClip(), Game_InfoProvider::SpecialCompleteVol());
                    if (score) score->AnimateSpecialScoreText();
                    if (Game_InfoProvider::BHapticsEnabled()) OrvexBHapticsManager()->TriggerSpecialClear();
                    if (m_DoSlowMotionOnSpecialEnd) DoSlowMotionIn();
                    SetActive(m_endOfSpecialObject, true);
                    endOfSpecialActive = m_endOfSpecialObject != nullptr;
                    if (Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->DoOhGlowFlash = true;
                    DoPlatformColors(SectionColor(), 0);
                    DoPlatformParticles();
                }
            }
        }
        isType2Special = false;
        ResetFeetColors();
        InitConsumeSwitchers();
    } catch (const std::exception& e) {
        // An error part-way could leave the section half open, so it is logged and the looks and
        // mode are closed without judging or scoring.
        engine::Log::Info(std::string("A special section could not end: ") + e.what());
        ForceEndSpecial();
    }
}

// Greys a failed section's notes after a blink and returns the mode flags to rest. It is called by
// OnSpecialEnd and directly by CleanBocchiSpecial, so it cannot count on the caller having reset
// those flags.
void GameControlManager::ClearFailedEventsNotes(int eventID)
{
    if (!EventList) return;
    const auto it = EventList->find(eventID);
    if (it != EventList->end() && !it->second.empty()) {
        const std::vector<Game_Note*> notes = it->second;
        // AddNoteToEventList starts a new section at each change of type, so the first note speaks
        // for the whole section.
        const bool twoHand = notes.front() && notes.front()->IsType2();
        const engine::Color disabled = twoHand ? m_disabledSPC2Color : m_disabledSPC1Color;
        const engine::Color special = twoHand ? m_TwoHandSpecialIndicatorColor : m_OneHandSpecialIndicatorColor;
        const bool holo = HoloMode();
        // The blink runs on after this method returns, and notes may go in the meantime. Handles
        // are kept instead of raw pointers, and PaintNote skips an empty one.
        std::vector<engine::Handle<Game_Note>> handles;
        for (Game_Note* note : notes) {
            if (!note) continue;
            note->canSendEventSpecial = false;
            note->DoLineColorBlink();
            handles.emplace_back(note);
        }
        engine::Handle<GameControlManager> self(this);
        // Shared, because the callback captures by value and could not otherwise carry a changing
        // count from one step to the next.
        auto step = std::make_shared<int>(0);
        // Each failed section blinks on its own: a later one must not cut the
        // blink of an earlier one short before its notes turn grey.
        engine::Tweens::To([self] { return self ? self.get()->currentBlink : 0.0f; },
                           [self](const float& v) {
                               if (auto* d = self.get()) d->currentBlink = v;
                           },
                           blinkTarget, 0.1f)
            .SetLoops(10, engine::LoopType::Yoyo)
            .SetTarget(&currentBlink)
            .SetLink(self)
            .OnStepComplete([handles, step, disabled, special, holo] {
                // Even steps grey, odd ones the section colour: a blink.
                const engine::Color c = *step % 2 == 0 ? disabled : special;
                ++*step;
                for (const auto& h : handles) PaintNote(h.get(), c, holo, false);
            })
            .OnComplete([handles, disabled, holo] {
                // Ten loops number the steps 0 to 9, and step 9 is odd, so the blink stops on the
                // section colour. This last coat leaves the notes grey, and its final flag turns a
                // boxing note's paint to the boxing sphere outside holo mode.
                for (const auto& h : handles) PaintNote(h.get(), disabled, holo, true);
            });
    }
    // Remembered only for a section found in the list; OnSpecialEnd compares against it to keep a
    // disposed section failed.
    if (it != EventList->end()) _LastDisposeEvent = eventID;
    isOnSpecialMode = false;
    isType2Special = false;
    isLowSpecialMode = false;
    notEnoughNotes = false;
}

// Closes the mode and its looks whatever the section's size, with no clip, score change or
// completed count.
void GameControlManager::ForceEndSpecial()
{
    isOnSpecialMode = false;
    isType2Special = false;
    ResetFeetColors();
    ShowCloseEffects();
    DoShader(false, AllowedControl::Both);
    InitConsumeSwitchers();
}

// ---------------------------------------------------------------- effects

namespace {

// Filled by position, so the order of the fields matters to both callers. The particles are held
// by reference and must outlive the call to ShowEffect.
struct SectionEffect {
    engine::Renderer* renderers[2];
    bool shared;  // tinted through the shared material
    const std::vector<engine::ParticleSystem*>& particles;
    engine::GameObject* shown;
    engine::GameObject* shownInSpin;
};

// Tints an effect's stage renderers and particles with the section colour and shows it.
void ShowEffect(const SectionEffect& e, const engine::Color& c, bool spin)
{
    // The pair is tinted only when both renderers are present; particles and objects are handled
    // regardless.
    if (e.renderers[0] && e.renderers[1]) {
        for (engine::Renderer* r : e.renderers) {
            const auto material = e.shared ? r->sharedMaterial() : r->material();
            if (material) material->SetColor("_Color", c);
        }
    }
    for (engine::ParticleSystem* p : e.particles)
        if (p) p->main.startColor = c;
    SetActive(e.shown, true);
    if (spin) SetActive(e.shownInSpin, true);
}

}  // namespace

// Both sets are hidden first, so opening and closing effects are not on show together. An
// experience stage ends there and shows none.
void GameControlManager::ShowOpenEffects()
{
    HideOpenEffects();
    HideCloseEffects();
    if (IsExperienceStage()) return;
    const bool spin = hasStateObject() && inputs().RotationModeEnabled != 0;
    ShowEffect({{m_SpecialOpenRenderer1, m_SpecialOpenRenderer2}, true, m_StaticStageSpecialOpenParticles, m_Special1Open,
                m_Special1OpenSpin},
               SectionColor(), spin);
    // The closing effects are already hidden, so a wait left from the previous section has nothing
    // more to do.
    if (specialEndCheckRoutine) StopCoroutine(specialEndCheckRoutine);
    specialEndCheckRoutine = {};
}

void GameControlManager::ShowCloseEffects()
{
    HideOpenEffects();
    HideCloseEffects();
    if (IsExperienceStage()) return;
    const bool spin = hasStateObject() && inputs().RotationModeEnabled != 0;
    ShowEffect({{m_SpecialCloseRenderer1, m_SpecialCloseRenderer2}, false, m_StaticStageSpecialCloseParticles,
                m_Special1Close, m_Special1CloseSpin},
               SectionColor(), spin);
    if (spiralMode) {
        // The spiral's pipe leaves no room for lingering effects.
        HideCloseEffects();
        return;
    }
    // An older wait would cut the new effects short. With a duration of 2 s, a wait begun at 10 s
    // would hide at 12 s effects shown at 11 s, which are due to last until 13 s.
    if (specialEndCheckRoutine) StopCoroutine(specialEndCheckRoutine);
    specialEndCheckRoutine = StartCoroutine(SpecialsCloseEffectCheck());
}

engine::Routine GameControlManager::SpecialsCloseEffectCheck()
{
    co_await engine::WaitForSeconds{m_CloseEffectsDuration};
    HideCloseEffects();
}

bool GameControlManager::AreSpecialEffectsBeingPlayed() const
{
    return Shown(m_Special1Open) || Shown(m_Special2Open) || Shown(m_Special1Close) || Shown(m_Special2Close);
}

void GameControlManager::StopCosumeEffect(const std::string& alias)
{
    if (alias == Game_Note::rightControllerAlias && rightControllerIndicator)
        rightControllerIndicator->ConsumeEffectForceStop();
    else if (alias == Game_Note::leftControllerAlias && leftControllerIndicator)
        leftControllerIndicator->ConsumeEffectForceStop();
}

// Flashes are held back while a section runs, and an unknown marker does nothing.
void GameControlManager::DoFlashEffect(const std::string& markerID)
{
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    if (isOnSpecialMode || !score) return;
    if (markerID == "flash_low") score->DoFlashLow();
    else if (markerID == "flash_medium") score->DoFlashMedium();
    else if (markerID == "flash_high") score->DoFlashHigth();
}

void GameControlManager::ToggleEndOfSpecialObject()
{
    if (!m_endOfSpecialObject) return;
    // Flips the driver's own flag, which section start and successful end set along with the
    // object, so the first toggle after a celebrated section hides it.
    endOfSpecialActive = !endOfSpecialActive;
    m_endOfSpecialObject->SetActive(endOfSpecialActive);
}

// Outside a section, an opening effect still shown or an indicator still in the disabled colour
// means the last section never closed properly; it is then closed and scored as failed.
void GameControlManager::CleanBocchiSpecial()
{
    if (isOnSpecialMode) return;
    try {
        auto grey = [this](engine::Renderer* orb) {
            return orb && orb->material() && orb->material()->GetColor("_Color") == m_disabledIndicatorColor;
        };
        // Closing effects are not tested, since they may rightly linger outside a section until
        // SpecialsCloseEffectCheck hides them.
        const bool leftOver = Shown(m_Special1Open) || Shown(m_Special2Open) || grey(m_leftIndicatorRenderer) ||
                              grey(m_rightIndicatorRenderer);
        if (!leftOver) return;
        DoShader(false, AllowedControl::Both);
        ShowCloseEffects();
        PlaySpecialClip(Util_HitSFXSource::ComboFailClip(), Game_InfoProvider::SpecialFailVol());
        ClearFailedEventsNotes(_currentEventRunning);
        if (Game_ScoreManager* score = Game_ScoreManager::s_instance) {
            score->EventFailed();
            score->ResetTonemapping();
        }
        isType2Special = false;
        ResetFeetColors();
    } catch (const std::exception&) {
        // Left-over looks only: nothing of the play depends on it.
    }
}

int GameControlManager::GetSpecialBaseValue(bool isType2) const
{
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    if (!score) return 0;
    return isType2 ? score->m_specialMultiplierValue2 : score->m_specialMultiplierValue;
}

}  // namespace orvex
