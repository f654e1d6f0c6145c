#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "notes/OrbContactDecision.h"
#include "notes/OrbHitGrading.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace orvex {

class Game_Note;
class Game_NoteContactPoint;
class Game_IndicatorEffects;
class Game_IndicatorHaptics;
class Game_LineDestroyer;
class PlayDriverView;
enum class HitHand;

// The hit orb on a controller. Its transform is placed from the player's orb
// position and rotation settings. When its trigger meets a note it decides
// whether the contact counts (OrbContactDecision), grades it by the offset
// in the note's plane or, in force play, by the punch (OrbHitGrading), and
// scales the note's values by the grade.
//
// Looks and feel: when created it finds its "[Model]" child and, when the
// player put a picture matching m_TextureName in the user content folder
// "IndicatorTex", loads the first match onto its body (a failed load keeps
// the orb's own texture). Whenever enabled it attaches to its hand at local
// zero with the player's saved offsets, and sets its reach 0.5 s later. A
// scored contact shows a pooled hit effect with the points and pulses the
// hand (both hands for a two-hand note with the orbs together); the model
// spins after a contact and slows to a stop over axisRotationStopTime.
class Game_ControllIndicator : public engine::Behaviour {
public:
    static constexpr auto MIN_OVERLAP_DIST = OrbHitGrading::MIN_OVERLAP_DIST;
    static constexpr auto MIN_OVERLAP_DIST_NORMAL = OrbHitGrading::MIN_OVERLAP_DIST_NORMAL;

    // --- scene values ---
    std::vector<std::string> m_targetTag{"ControllIndicator"};
    PlayDriverView* m_gameManager = nullptr;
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
    void ForceNoPunchOn();
    void ForceNoPunchOff() { forceNoPunch = false; }

    // --- looks, textures and haptics (scene values unless said) ---
    Game_IndicatorEffects* m_effects = nullptr;
    // The pulses; made when the orb is created if its object has none.
    Game_IndicatorHaptics* m_haptics = nullptr;
    Game_LineDestroyer* m_destroyer = nullptr;
    engine::Renderer* m_IndicatorRenderer = nullptr;
    std::string m_TextureName = "LeftIndicatorTex.*";
    engine::Transform* modelTransform = nullptr;  // the child "[Model]"
    std::shared_ptr<engine::Material> defaultControlMat, chromaControlMat;
    engine::Renderer* ringRenderer = nullptr;
    engine::Renderer* boxingRingRenderer = nullptr;
    float rotAxis = 0;
    float rotAngle = 60;
    float rotSpeed = 25;
    float axisRotationStopTime = 2;
    engine::Tween axisTween;
    std::string indicatorPathTexSB;  // the custom texture folder
    std::shared_ptr<engine::Texture2D> indicatorTex;
    engine::Transform* controllerOrigin = nullptr;  // the hand the orb is attached to

    Game_IndicatorEffects* Effects() const { return m_effects; }

    // Shows the pooled hit effect of a contact: the points (a rail's total at
    // its end with `endLine`; none at a rail's start with `isLongLine`) in
    // the colour of the hit quality, the perfect and intense particles by the
    // grade and the hit-effect level. Any error drops the effect.
    void InstantiateNoteEffect(Game_Note* note, bool endLine, bool isLongLine);
    // Pulses for the current contact (see Game_IndicatorHaptics).
    void DoHapticPulse(bool IgnoreLineHaptic);
    void StartHaptipcs(bool isLine);
    void PowerupActivateHaptics();
    void PowerupAttackHaptics();
    // The chroma ring material when the setting is on, else the default one.
    void ToggleChromaColors();
    // The rail consumer met something: consume particles while a rail is held.
    void LineConsumerFromDestroyer();
    void ConsumeEffectForceStop();
    // Parents the orb to its hand at local zero and applies the saved offsets.
    void SetControllersPosition();
    // Spin at full speed, easing back to rest over axisRotationStopTime.
    void StartModelSpin();

    // The first file of `folder` whose name matches `pattern` ("*" any run,
    // "?" one character), by name; "" when there is none.
    static std::string FindIndicatorTexture(const std::string& folder, const std::string& pattern);
    static bool MatchesPattern(const std::string& name, const std::string& pattern);

    const std::string& getGrabingControllerName() const
    {
        return isLeftController ? leftControllerAlias : rightControllerAlias;
    }
    int getGrabingControllerType() const { return isLeftController ? 0 : 1; }
    // The hand's controller object, or when the rig has none, a stand-in
    // named after this orb's alias.
    engine::GameObject* GetScoringControllerObject();
    // The hand this orb's hits are made with.
    HitHand Hand() const;

    // |hand velocity| − |headset velocity|.
    float GetEnterVelocity() const;
    // The offset from the note's centre in the note's own plane (local x and y):
    // of the other orb with `ofSibling`; of the orbs' midpoint for a two-hand
    // note while they touch; else of this orb. 1 without a note.
    float GetOverlapDistance(bool ofSibling) const;
    // (note − orb) in world x and y, the orb being the midpoint for a two-hand note.
    // Tells the running tutorial what the player did wrong.
    void TellTutorial(OrbContactDecision::Hint hint);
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
    // The force gauges show a punch of `force` against the level's threshold.
    void SetBoxinbarFill(float force) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    PlayDriverView* Driver() const;
    engine::Color PromptColor(int contactState) const;
    engine::Routine GetIndicatorTexture(std::string path);
    engine::Vector3 MeasuredPoint(bool ofSibling) const;
    engine::GameObject* m_aliasObject = nullptr;
};

}  // namespace orvex
