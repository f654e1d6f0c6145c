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
#include "play/SpecialSections.h"
#include "rig/Util_HitSFXSource.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"
#include "stages/Util_ConsumeSwitchHelper.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

using AllowedControl = PlayDriverView::AllowedControl;

void SetActive(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

// Looks at the object's own switch, so a missing object counts as hidden.
bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

// The renderer a failed note's grey goes to: its own copy of the material,
// so notes of the same kind in other sections keep their colour.
void PaintNote(Game_Note* note, const engine::Color& c, bool holo, bool final)
{
    if (!note) return;
    // The part is held as the address of the note's own field. Holo play paints the ring where
    // there is one and the outer sphere otherwise. The boxing sphere is chosen only for the final
    // paint of a boxing note outside holo play, so while such a note blinks, its outer sphere
    // takes the colours.
    engine::Renderer** part = holo && note->holoRingRenderer ? &note->holoRingRenderer : &note->outherSphereRenderer;
    if (final && !holo && note->IsBoxingNote && note->boxingSphereRenderer) part = &note->boxingSphereRenderer;
    if (!*part) return;
    // The note's own part: a look it still shares with its kind is copied first.
    note->OwnLookPart((*part)->gameObject());
    // Read again through the field, because the call above may have put another renderer there. A
    // pointer taken before it could paint the look still shared with other notes.
    engine::Renderer* renderer = *part;
    const auto material = renderer->material();
    if (!material) return;
    material->SetColor("_Color", c);
    material->SetColor("_EmissionColor", c);
    material->SetFloat("_EmissionStrength", 0.8f);
}

}  // namespace

void SpecialSections::InitConsumeSwitchers()
{
    // Found at each call: a stage may have none, or bring them after it wakes.
    // Hidden ones too, so a hand shown again later already has the right colour.
    for (Util_ConsumeSwitchHelper* helper : engine::Object::FindObjectsOfType<Util_ConsumeSwitchHelper>(true))
        helper->InitConsumer();
}

// ---------------------------------------------------------------- numbering

void SpecialSections::AddNoteToEventList(Game_Note* note)
{
    if (!note) return;
    // The map is created with the first note, which is why the other methods treat a missing map
    // as having no sections.
    if (!g.EventList) g.EventList.emplace();
    // A number covers an unbroken run of one type. If the counter stands at 4 and notes of types
    // A, A, B arrive, both A notes get 5 and B gets 6. The first A and the B are marked as section
    // starts. Notes must therefore be added in the order they are played.
    const bool newSection = !g.LastEventNote || g.LastEventNote->NoteRef.Type != note->NoteRef.Type || g.updateEventID;
    if (newSection) {
        ++g.lastEventID;
        g.updateEventID = false;
        note->isSpecialNote = true;
    }
    note->NoteRef.ComboId = g.lastEventID;
    (*g.EventList)[g.lastEventID].push_back(note);
    // Whether a note ends its section is known only when the next one arrives. In the run A, A, B
    // the second A gets its end mark when B is added, and the first A loses any mark when the
    // second joins it.
    if (g.LastEventNote) g.LastEventNote->isEndSpecialNote = g.LastEventNote->NoteRef.ComboId != note->NoteRef.ComboId;
    g.LastEventNote = note;
}

void SpecialSections::ClearEvents()
{
    // The counter is not reset here. Raising updateEventID makes the next note open a new section
    // even if it has the same type as the last one, so after section 4 it gets 5. A number kept in
    // the failed list or in _LastDisposeEvent is then not handed out again by this step.
    if (g.EventList) g.EventList->clear();
    g.updateEventID = true;
}

void SpecialSections::EventsDebugger()
{
    if (!g.EventList) return;
    // AddNoteToEventList marks an end only once a following section begins, so the newest section
    // has no end until this runs. If a note of the same section is added afterwards, that method
    // takes the mark off the previous note again.
    for (auto& [id, notes] : *g.EventList)
        if (!notes.empty() && notes.back()) notes.back()->isEndSpecialNote = true;
}

int SpecialSections::GetTotalNotesOnEvent(int evenID) const
{
    if (!g.EventList) return 0;
    // Uses find because indexing the map would create an empty section for an unknown number.
    const auto it = g.EventList->find(evenID);
    return it == g.EventList->end() ? 0 : static_cast<int>(it->second.size());
}

// ---------------------------------------------------------------- opening

void SpecialSections::OnSpecialNoteHit(const std::string& alias, bool type2, int eventID)
{
    if (g.isOnSpecialMode) {
        // The running section ends by its own number and is judged by its own
        // state; the new one stays unopened. Ending it as section -1 (equal to
        // _LastDisposeEvent before any section was cleared) greyed the notes
        // of the section just hit, and once one had been cleared counted the
        // old one as completed whatever it was.
        g.OnSpecialEnd(false, g._currentEventRunning, false);
        // Set after the call above, which still needs the old number. With section 3 running and
        // the first note of 4 hit, 3 is ended and 4 becomes the running number while
        // isOnSpecialMode stays false. A later normal end of 4 then returns early in OnSpecialEnd;
        // only a failure or a forced success goes through.
        g._currentEventRunning = eventID;
        return;
    }
    g._currentEventRunning = eventID;
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->ResetShadowSpecialScore();
    g.isOnSpecialMode = true;
    g.isType2Special = type2;
    g.isLowSpecialMode = false;
    g.notEnoughNotes = false;
    SetActive(g.m_endOfSpecialObject, false);
    g.endOfSpecialActive = false;

    // A two-hand section raises a flag for the driver instead of choosing a hand. A one-hand
    // section switches the shader of the hand that hit the note, and an alias matching neither
    // hand leaves the shader alone.
    if (type2) {
        g.updateControllRenders = true;
    } else if (alias == Game_Note::leftControllerAlias) {
        g.DoShader(true, AllowedControl::Left);
    } else if (alias == Game_Note::rightControllerAlias) {
        g.DoShader(true, AllowedControl::Right);
    }
    g.DoPlatformColors(g.SectionColor(), 0);

    // A negative number has no section to count, so it skips this check and gets the full effects.
    // A section that is too short still stays open with its shader and platform colours, but gets
    // no particles, sound or open effects. The flag lets OnSpecialEnd close it quietly.
    if (eventID >= 0 && g.GetTotalNotesOnEvent(eventID) < GameControlManager::MIN_NOTES_TO_SPECIAL_EFFECTS) {
        g.notEnoughNotes = true;
        return;
    }
    InitConsumeSwitchers();
    g.DoPlatformParticles();
    g.DoFeetColor();
    g.PlaySpecialClip(Util_HitSFXSource::ComboClip(), DisplayAndAudioOptions::SpecialHitVol());
    g.ShowOpenEffects();
}

// ---------------------------------------------------------------- ending

void SpecialSections::OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess)
{
    // Closes the section in two stages: first the running state, close effects and shader, which
    // failure and success share, then the part that differs. Work common to both outcomes belongs
    // outside the branches on the failed flag.
    try {
        if (eventID >= 0 && g.GetTotalNotesOnEvent(eventID) < GameControlManager::MIN_NOTES_TO_SPECIAL_EFFECTS)
            g.notEnoughNotes = true;
        // A failure is handled even when no section is running, and its number enters the failed
        // list once however often it is reported. A success with no running section stops here
        // unless it is forced, so a repeated end call does not count a section twice.
        if (wasFailed) {
            if (g.FailedEventsList &&
                std::find(g.FailedEventsList->begin(), g.FailedEventsList->end(), eventID) == g.FailedEventsList->end())
                g.FailedEventsList->push_back(eventID);
        } else if (!g.isOnSpecialMode && !forceSuccess) {
            return;
        }

        g.isOnSpecialMode = false;
        Game_ScoreManager* score = Game_ScoreManager::s_instance;
        // A short section normally showed no open effects, so it gets no close effects either and
        // just drops its collected score. If effects are still visible, the close effects run
        // anyway, because showing them first hides what is there.
        if (g.notEnoughNotes && !g.AreSpecialEffectsBeingPlayed()) {
            if (score) score->ResetShadowSpecialScore();
        } else {
            g.ShowCloseEffects();
        }
        g.DoShader(false, AllowedControl::Both);

        // _LastDisposeEvent holds the section whose notes were last greyed. An end call for that
        // number counts as a failure even if the caller reports none, so a failed section cannot
        // be completed by its last note.
        const bool failed = wasFailed || eventID == g._LastDisposeEvent;
        if (failed && !g.isLowSpecialMode) {
            g.isLowSpecialMode = true;
            g.PlaySpecialClip(Util_HitSFXSource::ComboFailClip(), DisplayAndAudioOptions::SpecialFailVol());
            // A negative number means the running section: with -1 passed and 7 running, the notes
            // of 7 turn grey.
            g.ClearFailedEventsNotes(eventID < 0 ? g._currentEventRunning : eventID);
            if (score) {
                score->EventFailed();
                score->ResetTonemapping();
            }
        } else if (!failed) {
            if (eventID >= 0 && g.GetTotalNotesOnEvent(eventID) < GameControlManager::MIN_NOTES_TO_SPECIAL_EFFECTS)
                g.notEnoughNotes = true;
            if (!g.isLowSpecialMode) {
                // Short sections count as completed too. The length matters only for the sound,
                // score text, haptics, slow motion and flash below.
                ++g.totalEventsCompleted;
                if (!g.notEnoughNotes) {
                    g.PlaySpecialClip(Util_HitSFXSource::ComboEndClip(), DisplayAndAudioOptions::SpecialCompleteVol());
                    if (score) score->AnimateSpecialScoreText();
                    if (InfoProviderSettings::BHapticsEnabled()) g.OrvexBHapticsManager()->TriggerSpecialClear();
                    if (g.m_DoSlowMotionOnSpecialEnd) g.DoSlowMotionIn();
                    SetActive(g.m_endOfSpecialObject, true);
                    // Mirrors whether the object is shown, since ToggleEndOfSpecialObject flips
                    // this flag without asking the object.
                    g.endOfSpecialActive = g.m_endOfSpecialObject != nullptr;
                    if (InfoProviderStatics::s_instance) InfoProviderSession::Current()->DoOhGlowFlash = true;
                    g.DoPlatformColors(g.SectionColor(), 0);
                    g.DoPlatformParticles();
                }
            }
        }
        g.isType2Special = false;
        g.ResetFeetColors();
        InitConsumeSwitchers();
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("A special section could not end: ") + e.what());
        // The exception may have left the section half closed. This brings the flags, shader and
        // effects to the closed state without counting a completion or greying notes.
        g.ForceEndSpecial();
    }
}

void SpecialSections::ClearFailedEventsNotes(int eventID)
{
    if (!g.EventList) return;
    const auto it = g.EventList->find(eventID);
    if (it != g.EventList->end() && !it->second.empty()) {
        const std::vector<Game_Note*> notes = it->second;
        // AddNoteToEventList starts a new number at every change of type, so the first note speaks
        // for the whole section when the colours are chosen.
        const bool twoHand = notes.front() && notes.front()->IsType2();
        const engine::Color disabled = twoHand ? g.m_disabledSPC2Color : g.m_disabledSPC1Color;
        const engine::Color special = twoHand ? g.m_TwoHandSpecialIndicatorColor : g.m_OneHandSpecialIndicatorColor;
        const bool holo = g.HoloMode();
        // The blink outlasts this call, and notes may be gone before it ends. Handles let the
        // callbacks find that out, and PaintNote skips a null note.
        std::vector<engine::Handle<Game_Note>> handles;
        for (Game_Note* note : notes) {
            if (!note) continue;
            note->canSendEventSpecial = false;
            note->DoLineColorBlink();
            handles.emplace_back(note);
        }
        engine::Handle<GameControlManager> self(&g);
        // The counter is shared because the step callback captures by value and is not mutable;
        // the count has to live outside the closure to advance between steps.
        auto step = std::make_shared<int>(0);
        // Each failed section blinks on its own: a later one must not cut the
        // blink of an earlier one short before its notes turn grey.
        engine::Tweens::To([self] { return self ? self.get()->currentBlink : 0.0f; },
                           [self](const float& v) {
                               if (auto* d = self.get()) d->currentBlink = v;
                           },
                           g.blinkTarget, 0.1f)
            .SetLoops(10, engine::LoopType::Yoyo)
            .SetTarget(&g.currentBlink)
            .SetLink(self)
            .OnStepComplete([handles, step, disabled, special, holo] {
                // Even steps grey, odd ones the section colour: a blink.
                const engine::Color c = *step % 2 == 0 ? disabled : special;
                // Counting starts at 0, so the first step paints grey. Ten steps run from 0 to 9,
                // and the last, being odd, paints the section colour.
                ++*step;
                for (const auto& h : handles) PaintNote(h.get(), c, holo, false);
            })
            .OnComplete([handles, disabled, holo] {
                // Needed because the blink ends on the section colour. This last paint leaves the
                // notes grey, and as the final one it may pick the boxing sphere.
                for (const auto& h : handles) PaintNote(h.get(), disabled, holo, true);
            });
    }
    // Remembered only for a number that exists in the map, which is what lets OnSpecialEnd
    // recognise a late end of this section. The flags below are reset for an unknown number as
    // well.
    if (it != g.EventList->end()) g._LastDisposeEvent = eventID;
    g.isOnSpecialMode = false;
    g.isType2Special = false;
    g.isLowSpecialMode = false;
    g.notEnoughNotes = false;
}

void SpecialSections::ForceEndSpecial()
{
    // Works without a section number: it touches neither the failed list nor the completed count,
    // and clears the running state before any effect call.
    g.isOnSpecialMode = false;
    g.isType2Special = false;
    g.ResetFeetColors();
    g.ShowCloseEffects();
    g.DoShader(false, AllowedControl::Both);
    InitConsumeSwitchers();
}

// ---------------------------------------------------------------- effects

namespace {

// Bundles what differs between the open and close effects so one function can show both. The
// particle list is held by reference, so the struct must not outlive the driver's list; here it
// exists only for the length of a call.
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
    // The stage renderers are tinted as a pair: if one is missing, neither is touched. Particles
    // are checked one by one instead.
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

void SpecialSections::ShowOpenEffects()
{
    // Both sets are hidden before the stage check, so an experience stage ends up with no section
    // effects at all, including any left from before.
    g.HideOpenEffects();
    g.HideCloseEffects();
    if (g.IsExperienceStage()) return;
    const bool spin = g.hasStateObject() && g.inputs().RotationModeEnabled != 0;
    ShowEffect({{g.m_SpecialOpenRenderer1, g.m_SpecialOpenRenderer2},
                true,
                g.m_StaticStageSpecialOpenParticles,
                g.m_Special1Open,
                g.m_Special1OpenSpin},
               g.SectionColor(), spin);
    // Cancels the hide still waiting from an earlier section's close. Clearing the handle as well
    // keeps a later close from trying to stop a finished wait.
    if (g.specialEndCheckRoutine) g.StopCoroutine(g.specialEndCheckRoutine);
    g.specialEndCheckRoutine = {};
}

void SpecialSections::ShowCloseEffects()
{
    g.HideOpenEffects();
    g.HideCloseEffects();
    if (g.IsExperienceStage()) return;
    const bool spin = g.hasStateObject() && g.inputs().RotationModeEnabled != 0;
    // Unlike the open effects, these tint each renderer's own material and leave the shared one as
    // it is.
    ShowEffect({{g.m_SpecialCloseRenderer1, g.m_SpecialCloseRenderer2},
                false,
                g.m_StaticStageSpecialCloseParticles,
                g.m_Special1Close,
                g.m_Special1CloseSpin},
               g.SectionColor(), spin);
    if (g.spiralMode) {
        // The spiral's pipe leaves no room for lingering effects.
        g.HideCloseEffects();
        return;
    }
    // The wait is restarted, not left running. If a second section closes one second after the
    // first, the old timer would otherwise hide the new effects one second early.
    if (g.specialEndCheckRoutine) g.StopCoroutine(g.specialEndCheckRoutine);
    g.specialEndCheckRoutine = g.StartCoroutine(g.SpecialsCloseEffectCheck());
}

engine::Routine SpecialSections::SpecialsCloseEffectCheck()
{
    // The coroutine keeps using this object after the wait, so the object has to outlive a routine
    // that is still pending.
    co_await engine::WaitForSeconds{g.m_CloseEffectsDuration};
    g.HideCloseEffects();
}

bool SpecialSections::AreSpecialEffectsBeingPlayed() const
{
    return Shown(g.m_Special1Open) || Shown(g.m_Special2Open) || Shown(g.m_Special1Close) || Shown(g.m_Special2Close);
}

void SpecialSections::StopCosumeEffect(const std::string& alias)
{
    // Only the named hand's indicator is stopped; another alias or a missing indicator does
    // nothing.
    if (alias == Game_Note::rightControllerAlias && g.rightControllerIndicator)
        g.rightControllerIndicator->ConsumeEffectForceStop();
    else if (alias == Game_Note::leftControllerAlias && g.leftControllerIndicator)
        g.leftControllerIndicator->ConsumeEffectForceStop();
}

void SpecialSections::DoFlashEffect(const std::string& markerID)
{
    Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // Marker flashes are held back while a section is open, and an unknown marker is ignored.
    if (g.isOnSpecialMode || !score) return;
    if (markerID == "flash_low")
        score->DoFlashLow();
    else if (markerID == "flash_medium")
        score->DoFlashMedium();
    else if (markerID == "flash_high")
        score->DoFlashHigth();
}

void SpecialSections::ToggleEndOfSpecialObject()
{
    if (!g.m_endOfSpecialObject) return;
    g.endOfSpecialActive = !g.endOfSpecialActive;
    g.m_endOfSpecialObject->SetActive(g.endOfSpecialActive);
}

void SpecialSections::CleanBocchiSpecial()
{
    // A running section owns its looks, so clean-up applies only between sections.
    if (g.isOnSpecialMode) return;
    try {
        auto grey = [this](engine::Renderer* orb) {
            return orb && orb->material() && orb->material()->GetColor("_Color") == g.m_disabledIndicatorColor;
        };
        // Either sign is enough: an open effect still shown, or an indicator orb still in exactly
        // the disabled colour. Without one of them the method must leave here, since everything
        // below plays the failure sound and fails the section again.
        const bool leftOver = Shown(g.m_Special1Open) || Shown(g.m_Special2Open) || grey(g.m_leftIndicatorRenderer) ||
                              grey(g.m_rightIndicatorRenderer);
        if (!leftOver) return;
        g.DoShader(false, AllowedControl::Both);
        // Hides the open effects on its way, which removes one of the signs tested above.
        g.ShowCloseEffects();
        g.PlaySpecialClip(Util_HitSFXSource::ComboFailClip(), DisplayAndAudioOptions::SpecialFailVol());
        g.ClearFailedEventsNotes(g._currentEventRunning);
        if (Game_ScoreManager* score = Game_ScoreManager::s_instance) {
            score->EventFailed();
            score->ResetTonemapping();
        }
        g.isType2Special = false;
        g.ResetFeetColors();
    } catch (const std::exception&) {
        // Left-over looks only: nothing of the play depends on it.
    }
}

int SpecialSections::GetSpecialBaseValue(bool isType2) const
{
    const Game_ScoreManager* score = Game_ScoreManager::s_instance;
    // Without a score manager a special is worth 0, so callers need no check of their own.
    if (!score) return 0;
    return isType2 ? score->m_specialMultiplierValue2 : score->m_specialMultiplierValue;
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::AddNoteToEventList(Game_Note* note) { m_specials->AddNoteToEventList(note); }
// These forwarders add no checks, so m_specials must be set before the first call. The traffic
// runs both ways: SpecialSections calls its own steps, such as OnSpecialEnd or ShowCloseEffects,
// through the driver, and they come back in here.
void GameControlManager::ClearEvents() { m_specials->ClearEvents(); }
void GameControlManager::EventsDebugger() { m_specials->EventsDebugger(); }
int GameControlManager::GetTotalNotesOnEvent(int evenID) const { return m_specials->GetTotalNotesOnEvent(evenID); }
void GameControlManager::OnSpecialNoteHit(const std::string& alias, bool type2, int eventID)
{
    m_specials->OnSpecialNoteHit(alias, type2, eventID);
}
void GameControlManager::OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess)
{
    m_specials->OnSpecialEnd(wasFailed, eventID, forceSuccess);
}
void GameControlManager::ClearFailedEventsNotes(int eventID) { m_specials->ClearFailedEventsNotes(eventID); }
void GameControlManager::ForceEndSpecial() { m_specials->ForceEndSpecial(); }
void GameControlManager::ShowOpenEffects() { m_specials->ShowOpenEffects(); }
void GameControlManager::ShowCloseEffects() { m_specials->ShowCloseEffects(); }
engine::Routine GameControlManager::SpecialsCloseEffectCheck() { return m_specials->SpecialsCloseEffectCheck(); }
bool GameControlManager::AreSpecialEffectsBeingPlayed() const { return m_specials->AreSpecialEffectsBeingPlayed(); }
void GameControlManager::StopCosumeEffect(const std::string& alias) { m_specials->StopCosumeEffect(alias); }
void GameControlManager::DoFlashEffect(const std::string& markerID) { m_specials->DoFlashEffect(markerID); }
void GameControlManager::ToggleEndOfSpecialObject() { m_specials->ToggleEndOfSpecialObject(); }
void GameControlManager::CleanBocchiSpecial() { m_specials->CleanBocchiSpecial(); }
int GameControlManager::GetSpecialBaseValue(bool isType2) const { return m_specials->GetSpecialBaseValue(isType2); }

}  // namespace orvex
