#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace orvex::Cabinet {

// Turns its object at a steady rate about an axis while enabled.
class CabinetAutoRotator : public engine::Behaviour {
public:
    engine::Vector3 axis = engine::Vector3::forward;
    float degreesPerSecond = 90.0f;

protected:
    void Update() override;
};

// An object of the screen that dissolves in each time it is shown; it cannot
// be touched until it is whole.
class CabinetDissolver : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> glow;
    engine::Handle<engine::SpriteMask> mask;
    engine::Handle<CabinetAutoRotator> autoRotator;
    engine::Handle<engine::Collider> myCollider;
    float threshold = 0.0f;
    float duration = 1.0f;
    float defaultH = 1.0f, defaultS = 1.0f, defaultV = 1.0f;

    void SetThreshold(float x);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Dissolve();
    void SetTouchable(bool on, bool rotating);
};

// The how-to-play panel: after 45 s on the screen it shows itself for 15 s.
class CabinetHowToPlay : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> visibilityWrap;
    float shownTime = 15.0f;
    float hiddenTime = 45.0f;
    engine::RoutineHandle routine;

    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Cycle();
};

}  // namespace orvex::Cabinet
