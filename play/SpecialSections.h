#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace orvex {

class GameControlManager;
class Game_Note;

// The driver's special sections: runs of special notes of one kind, numbered
// as the notes are made, opened by the hit on their first note, closed by
// their last and failed by any miss. The state it works on is the driver's
// (the stage and the score manager read it there); the driver forwards its
// calls of the same names here.
class SpecialSections {
public:
    explicit SpecialSections(GameControlManager& driver) : g(driver) {}

    void InitConsumeSwitchers();
    void AddNoteToEventList(Game_Note* note);
    void ClearEvents();
    void EventsDebugger();
    int GetTotalNotesOnEvent(int evenID) const;
    void OnSpecialNoteHit(const std::string& alias, bool type2, int eventID);
    void OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess);
    void ClearFailedEventsNotes(int eventID);
    void ForceEndSpecial();
    void ShowOpenEffects();
    void ShowCloseEffects();
    engine::Routine SpecialsCloseEffectCheck();
    bool AreSpecialEffectsBeingPlayed() const;
    void StopCosumeEffect(const std::string& alias);
    void DoFlashEffect(const std::string& markerID);
    void ToggleEndOfSpecialObject();
    void CleanBocchiSpecial();
    int GetSpecialBaseValue(bool isType2) const;

private:
    GameControlManager& g;
};

}  // namespace orvex
