/*
 * Declares a desk control that turns held keys into target positions for a rig and its camera.
 * FixedUpdate shifts the targets and eases both objects toward them, and ResetPosition puts both
 * back where they were first seen.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/vr/InputSimulator.h"
#include "engine/vr/KeyCode.h"

namespace orvex::MoveDeveloper {

// Moves the rig and its camera by keys while developing at a desk.
class ControlMoveDeveloper : public engine::Behaviour {
public:
    struct Keys {
        engine::KeyCode camUp = engine::KeyCode::UpArrow;
        engine::KeyCode camDown = engine::KeyCode::DownArrow;
        engine::KeyCode camRight = engine::KeyCode::RightArrow;
        engine::KeyCode camLeft = engine::KeyCode::LeftArrow;
        engine::KeyCode bodyUp = engine::KeyCode::W;
        engine::KeyCode bodyDown = engine::KeyCode::S;
        engine::KeyCode bodyLeft = engine::KeyCode::A;
        engine::KeyCode bodyRight = engine::KeyCode::D;
    };

    engine::Handle<engine::InputSimulator> simulator;
    engine::Handle<engine::GameObject> cameraObject;
    float velocity = 1.5f;
    float DampTime = 0.1f;
    bool activate = true;
    Keys inputLocal;

    engine::Vector3 position, positionCam, firstPosition, firstPositionCam;
    // Set once, by the first FixedUpdate that finds a camera; from then on firstPosition and
    // firstPositionCam hold the start.
    bool positionsTaken = false;

    void ResetPosition();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // SmoothDamp's running speeds, carried from one step to the next.
    engine::Vector3 m_velocityBody, m_velocityCam;
};

}  // namespace orvex::MoveDeveloper
