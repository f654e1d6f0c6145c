/*
 * Turns trigger contacts into calls on notes, rail points, stage tiles and the driver. A contact
 * passes the tag filter, its tag either acts directly or stores a pending target, and
 * EnablerTrigger then handles one stored target. Enabler, contact and end points are found through
 * the driver's caches by the collider object's instance id, so they must have been saved there
 * before they reach a marker. The specials marker takes the same path for enablers only.
 */
#include "notes/NoteEnablerController.h"

#include <algorithm>
#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/NoteEnabler.h"
#include "notes/PlayDriverView.h"
#include "notes/StageTileSink.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlayInputs.h"

namespace orvex {

namespace {

void HideOwnMesh(engine::GameObject* object)
{
    // Only the mesh renderer is switched off; the object stays active, so its collider can still
    // report contacts.
    if (auto* mesh = object->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

bool Listed(const std::vector<std::string>& tags, const std::string& tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// ---------------------------------------------------------------- track marker

void NoteEnablerController::Awake()
{
    if (hideOnRun) HideOwnMesh(gameObject());
    if (InfoProviderStatics::s_instance) {
        // The settings object, not the driver's copy: the markers wake
        // before the driver has read the play's inputs.
        const int spin = static_cast<int>(ModifierSelection::RotationModeEnabled());
        // The marker stays on when spin play and its own flag agree: spin value 2 with the flag
        // set gives true == true, spin value 0 with the flag clear gives false == false. Either
        // mismatch deactivates the object.
        markerEnabled = (spin != 0) == enabledForRotationMode;
        gameObject()->SetActive(markerEnabled);
    } else if (enabledForRotationMode) {
        // Without a settings instance there is no spin mode to read, so markers for spin play go
        // off and the others keep their state.
        markerEnabled = false;
        gameObject()->SetActive(false);
    }
}

void NoteEnablerController::OnTriggerEnter(engine::Collider& other)
{
    if (markerEnabled && !enabledForRotationMode) EnterExitTrigger(other);
}

void NoteEnablerController::OnTriggerExit(engine::Collider& other)
{
    if (markerEnabled && enabledForRotationMode) EnterExitTrigger(other);
}

void NoteEnablerController::EnterExitTrigger(engine::Collider& other)
{
    engine::GameObject* object = other.gameObject();
    const std::string& tag = object->tag();
    // A tag that is not listed returns before EnablerTrigger, so it cannot set off a target that
    // is still pending.
    if (!Listed(m_targetTag, tag)) return;
    const int id = object->GetInstanceID();
    PlayDriverView* driver = m_gameManager;

    if (tag == "StageTile") {
        if (StageTileSink* tiles = engine::SceneSingletons::Find<StageTileSink>()) tiles->UpdateTile();
    } else if (tag == "EndMarker") {
        // A warped track moves its end marker: the song-over check ends the song then.
        if (driver && !driver->ActiveZWarpScale()) {
            const PlayInputs& in = driver->inputs();
            // In a looping practice play the flag stays false, but OnTrackEnd is still called, so
            // the driver hears of the track end either way.
            if (!(driver->hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled)) wasGameOver = true;
            driver->OnTrackEnd();
        }
    } else if (tag == "EnablerPoint") {
        // A target that is already pending is kept; the cache is asked only when the slot is
        // empty.
        if (!noteEnabler && driver) noteEnabler = driver->GetEnablerFromCache(id);
    } else if (tag == "ContactPoint") {
        if (!contactPoint && driver) contactPoint = driver->GetContactPointFromCache(id);
    } else if (tag == "SectionMarker") {
        sectionMarker = object;
    } else if (tag == "DisableOnContact") {
        object->SetActive(false);
    } else if (tag == "WallObstacles") {
        isAWall = true;
        wallTransform = object->transform();
    } else if (tag == "StartPoint") {
        try {
            lineWaveCustom = object->GetComponent<Game_LineWaveCustom>();
        } catch (const std::exception& error) {
            engine::Log::Info(std::string("Start Point get error ") + error.what());
        }
    } else if (tag == "EndPoint") {
        if (driver) endPoint = driver->GetEndPointFromCache(id);
    }
    // Runs for each listed tag, including those that stored nothing, such as a stage tile; with no
    // target pending it does nothing.
    EnablerTrigger();
}

void NoteEnablerController::EnablerTrigger()
{
    if (noteEnabler) {
        NoteEnabler* pending = noteEnabler;
        // The slot is emptied before the note is called, so a contact raised during that call
        // finds it free and cannot handle the same enabler twice.
        noteEnabler = nullptr;
        if (Game_Note* note = pending->ParentNote()) note->OnEnablerCollision(m_action == Action::Enable);
    } else if (contactPoint) {
        Game_NoteContactPoint* pending = contactPoint;
        contactPoint = nullptr;
        if (removeLongLineOnMiss) {
            // With removeLongLineOnMiss set, a point that is not active yet is only made active
            // here, and one that is already active gets the collision call. Without it, an active
            // point just blinks and an inactive one is left alone.
            if (pending->IsActive())
                pending->OnControllCollision();
            else
                pending->isActive = true;
        } else if (pending->IsActive()) {
            pending->BlinkColorOnFail();
        }
    } else if (sectionMarker) {
        // Nothing is called for a section marker, but it has to be cleared: left in place, it
        // would keep the end point and start point branches below from being reached.
        sectionMarker = nullptr;
    } else if (endPoint) {
        Game_NoteEndPoint* pending = endPoint;
        endPoint = nullptr;
        pending->DoTrigger();
    } else if (lineWaveCustom) {
        // Reported once: kept, every later event at this marker would report
        // the miss again (failing a tutorial phase each time), and the rail
        // may be gone by then.
        Game_LineWaveCustom* pending = lineWaveCustom;
        lineWaveCustom = nullptr;
        if (auto* note = pending->gameObject()->GetComponentInParent<Game_Note>()) note->StartPointMiss();
    }
}

// ---------------------------------------------------------------- special-section marker

void NoteEnablerControllerSpecials::Awake()
{
    if (hideOnRun) HideOwnMesh(gameObject());
}

void NoteEnablerControllerSpecials::OnTriggerEnter(engine::Collider& other)
{
    engine::GameObject* object = other.gameObject();
    // Here too an unlisted tag ends the event before the pending step.
    if (!Listed(m_targetTag, object->tag())) return;
    if (object->tag() == "EnablerPoint" && !noteEnabler && m_gameManager)
        noteEnabler = m_gameManager->GetEnablerFromCache(object->GetInstanceID());
    EnablerTrigger();
}

void NoteEnablerControllerSpecials::EnablerTrigger()
{
    if (!noteEnabler) return;
    NoteEnabler* pending = noteEnabler;
    noteEnabler = nullptr;
    // The slot is already clear, so an enabler without a parent note is dropped and does not hold
    // up the next one.
    if (Game_Note* note = pending->ParentNote()) note->NormaliceSpecialsVars();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::NoteEnablerController);
ENGINE_COMPONENT(orvex::NoteEnablerControllerSpecials);

ENGINE_SEAM(orvex::StageTileSink);
