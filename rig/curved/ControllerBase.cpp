/*
 * Draws a controller's laser as a thin cube with a sphere at its end and registers the controller
 * with the shared InputModule. Start builds both objects and creates the module if there is none;
 * OnDestroy takes the controller off its list. Update casts a ray each frame and fits beam and dot
 * to the hit or to a limit given through LimitLaserDistance.
 */
#include "rig/curved/ControllerBase.h"

#include <algorithm>
#include <memory>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/vr/XR.h"
#include "rig/curved/InputModule.h"

namespace orvex::ArcwellGUI {

using engine::Vector3;

void ControllerBase::LimitLaserDistance(float distance)
{
    if (distance < 0.0f) return;
    // The shortest limit wins: calls with 3, 2 and 4 before the next Update leave 2. A negative
    // stored value means that none is set yet.
    if (_distanceLimit >= 0.0f) distance = std::min(_distanceLimit, distance);
    _distanceLimit = distance;
}

void ControllerBase::Start()
{
    // Drawn only: neither the beam nor the dot may stop a ray.
    auto* beam = engine::GameObject::Create("Cube");
    beam->transform()->SetParent(transform(), false);
    beam->transform()->SetLocalScale({laserThickness, laserThickness, DEFAULT_LENGTH});
    // The cube is centred on its origin, so moving it forward by half its length puts its near end
    // at the controller.
    beam->transform()->SetLocalPosition({0.0f, 0.0f, DEFAULT_LENGTH / 2.0f});
    auto* dot = engine::GameObject::Create("Sphere");
    dot->transform()->SetParent(transform(), false);
    dot->transform()->SetLocalScale({laserHitScale, laserHitScale, laserHitScale});
    dot->transform()->SetLocalPosition({0.0f, 0.0f, DEFAULT_LENGTH});
    // Hidden until Update finds something for the laser to end on.
    dot->SetActive(false);
    // Beam and dot share this one material, so a change to it shows on both.
    auto material = std::make_shared<engine::Material>(LASER_SHADER);
    material->SetColor("_Color", color);
    beam->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    dot->AddComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    pointer = beam;
    hitPoint = dot;

    // Runs before the controller is registered, so the module does not get it until this set-up is
    // done.
    Initialize();
    if (!InputModule::instance()) engine::GameObject::Create("InputModule")->AddComponent<InputModule>();
    // Looked up again because the line above may just have created the module.
    if (InputModule* module = InputModule::instance()) module->AddController(this);
}

void ControllerBase::OnDestroy()
{
    if (InputModule* module = InputModule::instance()) module->RemoveController(this);
}

void ControllerBase::Update()
{
    engine::GameObject* beam = pointer.get();
    engine::GameObject* dot = hitPoint.get();
    if (!laserOn) {
        if (beam) beam->SetActive(false);
        if (dot) dot->SetActive(false);
        return;
    }
    if (beam) beam->SetActive(true);
    engine::RaycastHit hit;
    const bool hitSomething = engine::Physics::Raycast(transform()->position(), transform()->forward(), hit);
    float distance = hitSomething ? hit.distance : DEFAULT_LENGTH;
    bool hitting = hitSomething;
    // The limit can only shorten the beam: a hit at 5 with a limit of 2 gives 2, a hit at 1 stays
    // 1. The dot shows at a limit even when the ray hit nothing.
    if (_distanceLimit > 0.0f) {
        distance = std::min(distance, _distanceLimit);
        hitting = true;
    }
    if (beam) {
        beam->transform()->SetLocalScale({laserThickness, laserThickness, distance});
        // Length and position must change together: at distance 2 the centre sits at 1, so the
        // beam runs from 0 to 2.
        beam->transform()->SetLocalPosition({0.0f, 0.0f, distance / 2.0f});
    }
    if (dot) {
        dot->SetActive(hitting);
        if (hitting) dot->transform()->SetLocalPosition({0.0f, 0.0f, distance});
    }
    // A limit lasts for one drawn frame, so whoever sets it must do so again before each Update.
    _distanceLimit = -1.0f;
}

// Reads the trigger of this component's own hand, so two controllers can click independently.
bool TriggerController::ButtonDown() { return engine::XR::controller(hand).IsDown(engine::ControllerButton::Trigger); }

bool TriggerController::ButtonUp() { return engine::XR::controller(hand).IsUp(engine::ControllerButton::Trigger); }

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::OVRController,
                         "a laser of the curved interface kit, which no canvas of the game uses");
ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::TriggerController,
                         "a laser of the curved interface kit, which no canvas of the game uses");
ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::ViveController,
                         "a laser of the curved interface kit, which no canvas of the game uses");
