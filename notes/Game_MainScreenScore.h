#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace orvex {

// The holder of the main-screen score canvas: the texts, arrows, side bars,
// progress marker and special-score effects of the score shown on the
// screen beside the headset. Enabled with a headset camera and its canvas
// drawn in camera space, the canvas sits half a metre before the camera
// under "[UI Camera MS]" (the headset camera when there is none).
class Game_MainScreenScore : public engine::Behaviour {
public:
    static constexpr float PLANE_DISTANCE = 0.5f;
    static constexpr const char* UI_CAMERA = "[UI Camera MS]";

    engine::Text* InspireTextField = nullptr;
    engine::Text* ScoreTextField = nullptr;
    engine::Text* ComboTextField = nullptr;
    engine::Text* WrongHandTextField = nullptr;
    engine::Text* SpecialScoreTextField = nullptr;
    engine::Text* ScoreTotalMultiplierField = nullptr;
    engine::GameObject* DownArrow = nullptr;
    engine::GameObject* UpArrow = nullptr;
    engine::GameObject* LeftSideBars = nullptr;
    engine::GameObject* RightSideBars = nullptr;
    engine::Transform* ProgressMarker = nullptr;
    engine::Transform* ProgressMaxPoint = nullptr;
    engine::ParticleSystem* SpecialScoreParticles = nullptr;
    engine::GameObject* DiamondsParent = nullptr;
    engine::GameObject* SpecialScoreAnimation = nullptr;
    engine::Canvas* m_canvasRenderer = nullptr;
    // The headset camera (a scene value).
    engine::Camera* headsetCamera = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace orvex
