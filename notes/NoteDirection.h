#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SpriteRenderer;
}

namespace orvex {

class PlayDriverView;
class Game_ControllIndicator;

// The direction arrow of a note, shown when directional notes are on. It is
// turned to its direction when enabled; during a special section its pointer
// takes the note colour while the orb's angle is within 30° of the arrow's.
class NoteDirection : public engine::Behaviour {
public:
    static constexpr float ANGLE_STEEP = -45;
    static constexpr float MATCH_ANGLE = 30;

    engine::Transform* RotationPoint = nullptr;
    engine::SpriteRenderer* ContainerRenderer = nullptr;
    engine::SpriteRenderer* IndicatorRenderer = nullptr;
    float IntroTime = 0.5f, IntroDelay = 0.2f;
    int DirectionType = 0;  // 0 … 7: chart direction − 1
    engine::Color ParentColor = engine::Color::white;
    engine::Color IntroColor = engine::Color(1, 1, 1, 0);
    bool IntroComplete = false;
    float TargetAngle = 0;
    Game_ControllIndicator* indicatorTarget = nullptr;
    PlayDriverView* gameManager = nullptr;
    // The orb's angle; the orbs do not report one yet, so the arrows keep
    // their enabled colours unless something sets it.
    float orbAngle = 0;
    bool hasOrbAngle = false;

    // Above 360 comes down by whole turns, below 0 goes up; 360 itself stays.
    static float NormalizeAngle(float angle);
    // The arrow's angle for a direction step, in 0 … 360.
    static float AngleFor(int directionType);
    // The pointer colour for an orb angle against the arrow's world angle.
    static engine::Color PointerColor(float orbAngle, float arrowAngle, const engine::Color& parent);

    // The pointer slides into its place from INTRO_OFFSET while it fades
    // in, after IntroDelay; then IntroComplete. Each time the arrow shows.
    static constexpr float INTRO_OFFSET = 4, INTRO_FADE = 0.2f;
    void DoIntro();
    engine::Sequence introSequence;

private:
    engine::Vector3 m_pointerHome;  // the pointer's place, taken when the arrow wakes
public:
protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace orvex
