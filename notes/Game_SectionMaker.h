#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Collider;
class GameObject;
class PolicyList;
}  // namespace engine

namespace orvex {

class Game_Note;
class PlayDriverView;

// A track-side marker that labels the note whose enabler passes through it:
// as the last note of its special section ("end_special", "end_special2"),
// as a member of a numbered event ("event_note", "event_note2") or as a
// hand-special label ("hand_special", "hand_special2"). A marker of a known
// kind acts once and goes; one of any other kind stays and does nothing.
// Kinds compare exactly, case included.
class Game_SectionMaker : public engine::Behaviour {
public:
    std::string MarkerID;
    int EventIndex = 0;
    PlayDriverView* GameManager = nullptr;
    Game_Note* HittedNote = nullptr;
    engine::PolicyList* policy = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;
};

// One song event of a scene's event list, with a mark for success and one for failure.
class Game_SongEvent : public engine::Behaviour {
public:
    engine::GameObject* m_sucessMark = nullptr;
    engine::GameObject* m_failMark = nullptr;
    int eventValue = 0;
    bool eventStatus = true;

    void ResetStatus();
    void EventCompleted(bool status);
    int EventValue() const { return eventValue; }
    bool EventStatus() const { return eventStatus; }

protected:
    void Start() override { ResetStatus(); }
};

// A scene's list of song events, stepped through as results are reported and
// cycling back to the first after the last. Nothing in play reports to it:
// it is there for scene content. Reads outside the list give none (null, 0
// or false) and a report to an empty list does nothing.
class Game_SongEventManager : public engine::Behaviour {
public:
    std::vector<Game_SongEvent*> events;
    int currentEvent = 0;
    int completeEvents = 0;

    // The event's value becomes `value` × the new number of events.
    void AddEvent(Game_SongEvent* songEvent, int value);
    void SetCurrentEventStatus(bool status);
    Game_SongEvent* GetCurrentEvent() const;
    int GetCurrentEventIndex() const { return currentEvent; }
    int GetNumberOfEvents() const { return static_cast<int>(events.size()); }
    int GetCurrentEventValue() const;
    int GetNumberOfCompleteEvents() const { return completeEvents; }
    bool GetEventStatusByIndex(int index) const;
};

}  // namespace orvex
