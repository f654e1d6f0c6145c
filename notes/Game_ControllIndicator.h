#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "notes/OrbHitGrading.h"

namespace engine {
class GameObject;
}

namespace orvex {

class Game_Note;
class Game_NoteContactPoint;
class GameControlManager;

// The hit orb on a controller. Its transform is placed from the player's orb
// position and rotation settings. When its trigger meets a note it decides
// whether the contact counts (OrbContactDecision), grades it by the offset
// in the note's plane or, in force play, by the punch (OrbHitGrading), and
// scales the note's values by the grade.
class Game_ControllIndicator : public engine::Behaviour {
public:
    static constexpr auto MIN_OVERLAP_DIST = OrbHitGrading::MIN_OVERLAP_DIST;
    static constexpr auto MIN_OVERLAP_DIST_NORMAL = OrbHitGrading::MIN_OVERLAP_DIST_NORMAL;

    // --- scene values ---
    std::vector<std::string> m_targetTag{"ControllIndicator"};
    GameControlManager* m_gameManager = nullptr;
    engine::GameObject* ColliderObject = nullptr;
    engine::Vector3 DefaultCollider{1, 1, 1};
    Game_ControllIndicator* sibilingController = nullptr;
    std::string rightControllerAlias = "RightController";
    std::string leftControllerAlias = "LeftController";
    bool isLeftController = true;

    // --- the last contact ---
    Game_Note* gameNote = nullptr;
    Game_NoteContactPoint* _cp = nullptr;
    bool areControllsClose = false;
    float entryVelocity = 0;
    float overlapDistance = 1;
    engine::Vector2 overlapPoint{0, 0};
    float velocityIncrement = 1;
    float overlapIncrement = 1;
    bool wasPerfectHit = false;
    bool wasPerfectSpeed = false;
    bool wasBadNote = false;
    bool wasPerfectDirection = true;
    bool forceNoPunch = false;
    float averageVelocity = 0;  // running sum of punch forces (force play)
    float siblingVelocity = 0;
    float CurrentAngle = 0;

    bool AreControllsClose() const { return areControllsClose; }
    void SetAreControllsClose(bool close) { areControllsClose = close; }
    float AverageVelocity() const { return averageVelocity; }
    float EntryVelocityAvg() const { return (entryVelocity + siblingVelocity) / 2; }
    bool ForceNoPunch() const { return forceNoPunch; }
    void ForceNoPunchOn() { forceNoPunch = true; }
    void ForceNoPunchOff() { forceNoPunch = false; }

    const std::string& getGrabingControllerName() const { return isLeftController ? leftControllerAlias : rightControllerAlias; }
    int getGrabingControllerType() const { return isLeftController ? 0 : 1; }
    // The scene object the driver tells the hands apart by: the hand's
    // controller object, or when the rig has none, a stand-in named after this
    // orb's alias, so a valid hit is still scored with the right hand's colour.
    engine::GameObject* GetScoringControllerObject();

    // |hand velocity| − |headset velocity|.
    float GetEnterVelocity() const;
    // The offset from the note's centre in the note's own plane (local x and y):
    // of the other orb with `ofSibling`; of the orbs' midpoint for a two-hand
    // note while they touch; else of this orb. 1 without a note.
    float GetOverlapDistance(bool ofSibling) const;
    // (note − orb) in world x and y, the orb being the midpoint for a two-hand note.
    engine::Vector2 GetOverlapPointForTutorial() const;
    // overlapIncrement × baseValue × velocityIncrement, halves to even.
    int GetTotalValue(int baseValue) const
    {
        return OrbHitGrading::GetTotalValue(overlapIncrement, baseValue, velocityIncrement);
    }
    // Every contact starts from these values.
    void ResetGrade();
    // Takes a grade into the orb's fields (and the punch credit into the sum).
    void ApplyGrade(const OrbGrade& grade);
    // Wider reach at higher speeds and difficulties.
    void InitCollidersSize(bool wider);

    // The contact check for `gameNote`: decides, grades, scales the note's
    // values, scores a single note and counts a rail's progress.
    void CheckNoteCollition();
    // A two-hand note graded with the hands apart keeps a hundredth of its
    // two-hand value (rounding that to a whole 0 would drop it altogether).
    static int HandsApartTwoHandValue(int value);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Vector3 MeasuredPoint(bool ofSibling) const;
    engine::GameObject* m_aliasObject = nullptr;
};

}  // namespace orvex
