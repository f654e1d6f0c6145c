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

    // The rail-consume effects of the stage's controllers take the hand or
    // section colour: at load and at each section's start and end.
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
    // Hides the close effects once they have shown for m_CloseEffectsDuration.
    engine::Routine SpecialsCloseEffectCheck();
    bool AreSpecialEffectsBeingPlayed() const;
    void StopCosumeEffect(const std::string& alias);
    void DoFlashEffect(const std::string& markerID);
    void ToggleEndOfSpecialObject();
    // Ends, as failed, a section whose looks outlived it (an open effect or a greyed orb).
    void CleanBocchiSpecial();
    int GetSpecialBaseValue(bool isType2) const;

private:
    GameControlManager& g;
};

}  // namespace orvex
