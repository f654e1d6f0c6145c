/*
 * Labels notes as their enablers enter a marker's trigger, and steps through a list of song events
 * that each show a success or a failure mark. A marker goes from the collider to its enabler
 * through the driver's cache, and from there to the note it writes to. The event list is separate
 * from the markers: they share only the idea of an event number, not any state. All three
 * components are registered as dormant.
 */
#include "notes/Game_SectionMaker.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vr/PolicyList.h"
#include "notes/Game_Note.h"
#include "notes/NoteEnabler.h"
#include "notes/PlayDriverView.h"

namespace orvex {

void Game_SectionMaker::Awake()
{
    // Only note enablers count.
    policy = gameObject()->AddComponent<engine::PolicyList>();
    policy->operation = engine::PolicyList::Operation::Include;
    policy->identifiers = {"EnablerPoint"};
}

void Game_SectionMaker::OnTriggerEnter(engine::Collider& other)
{
    engine::GameObject* object = other.gameObject();
    // The tag and the policy list must both let the object through; a true result from Check turns
    // it away.
    if (!object || !object->CompareTag("EnablerPoint") || engine::PolicyList::Check(object, policy)) return;
    NoteEnabler* enabler = GameManager ? GameManager->GetEnablerFromCache(object->GetInstanceID()) : nullptr;
    Game_Note* note = enabler ? enabler->parentNote : nullptr;
    // Also covers an unset GameManager: the enabler and the note are then null, so the code below
    // can use GameManager unchecked.
    if (!note) return;
    HittedNote = note;
    if (MarkerID == "end_special" || MarkerID == "end_special2") {
        note->isEndSpecialNote = true;
        note->belongsToEvent = EventIndex;
    } else if (MarkerID == "hand_special" || MarkerID == "hand_special2") {
        // The index moves on first, so ChangeNoteColor runs with the new label already current.
        ++GameManager->currentLabelIndex;
        GameManager->ChangeNoteColor(note);
    } else if (MarkerID == "event_note" || MarkerID == "event_note2") {
        note->belongsToEvent = EventIndex;
    } else {
        // Leaves before the marker is switched off, though HittedNote has already been set.
        return;
    }
    gameObject()->SetActive(false);
}

// Hides the marks only; eventStatus keeps its value, which starts as true.
void Game_SongEvent::ResetStatus()
{
    if (m_sucessMark) m_sucessMark->SetActive(false);
    if (m_failMark) m_failMark->SetActive(false);
}

void Game_SongEvent::EventCompleted(bool status)
{
    eventStatus = status;
    if (m_sucessMark) m_sucessMark->SetActive(status);
    if (m_failMark) m_failMark->SetActive(!status);
}

// The value grows with the position: adding three events with 100 each gives them 100, 200 and
// 300. A null event is ignored and doesn't raise the count.
void Game_SongEventManager::AddEvent(Game_SongEvent* songEvent, int value)
{
    if (!songEvent) return;
    events.push_back(songEvent);
    songEvent->eventValue = value * static_cast<int>(events.size());
}

// Reports to the current event before moving on. With three events, a report at index 2 wraps to
// 0, while completeEvents keeps adding up successes across rounds.
void Game_SongEventManager::SetCurrentEventStatus(bool status)
{
    Game_SongEvent* current = GetCurrentEvent();
    if (!current) return;
    current->EventCompleted(status);
    ++currentEvent;
    if (status) ++completeEvents;
    if (currentEvent >= static_cast<int>(events.size())) currentEvent = 0;
}

Game_SongEvent* Game_SongEventManager::GetCurrentEvent() const
{
    // An empty list is caught here too, since index 0 is already past its end.
    if (currentEvent < 0 || currentEvent >= static_cast<int>(events.size())) return nullptr;
    return events[static_cast<std::size_t>(currentEvent)];
}

int Game_SongEventManager::GetCurrentEventValue() const
{
    const Game_SongEvent* current = GetCurrentEvent();
    return current ? current->eventValue : 0;
}

bool Game_SongEventManager::GetEventStatusByIndex(int index) const
{
    // False stands for a failed event as well as for an index outside the list or an empty entry.
    if (index < 0 || index >= static_cast<int>(events.size()) || !events[static_cast<std::size_t>(index)]) return false;
    return events[static_cast<std::size_t>(index)]->eventStatus;
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Game_SectionMaker, "track-placed section markers are a stage's own scene data, which "
                                                   "we don't have; the driver marks the special sections itself");
ENGINE_DORMANT_COMPONENT(orvex::Game_SongEvent,
                         "nothing in the game uses the song-event list; only a stage's own scene content would");
ENGINE_DORMANT_COMPONENT(orvex::Game_SongEventManager,
                         "nothing in the game uses the song-event list; only a stage's own scene content would");
