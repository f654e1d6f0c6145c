#include "shell/StageSpinParts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "notes/NoteEnablerController.h"
#include "play/GameControlManager.h"
#include "play/SpinCalculatorComponent.h"

namespace orvex {

void MakeStageSpinParts(engine::GameObject* track, GameControlManager* driver)
{
    engine::GameObject::CreateChild(track, "Spin Calculator")->AddComponent<SpinCalculatorComponent>();

    // The emitter sits far down the track where the notes come from.
    auto* emitter = engine::GameObject::Create("[Emitter]");
    auto* ring = engine::GameObject::CreateChild(emitter, "Spawn Ring Rotation Wrap");
    auto* ringPosition = engine::GameObject::CreateChild(ring, "Spawn Ring Position Wrap");
    ringPosition->transform()->SetLocalPosition(engine::Vector3(0, 1.2f, 60));
    auto* trail = engine::GameObject::CreateChild(emitter, "Spawn Ring Trail Rotation Wrap");
    auto* trailPosition = engine::GameObject::CreateChild(trail, "Spawn Ring Trail Position Wrap");
    trailPosition->transform()->SetLocalPosition(engine::Vector3(0, 1.2f, 58));
    auto* ghosts =
        engine::GameObject::CreateChild(ringPosition, "Emitter Ghosts")->AddComponent<engine::ParticleSystem>();
    driver->spawnRingRotationWrap = ring->transform();
    driver->spawnRingTrailRotationWrap = trail->transform();
    driver->spin.spinEmitterGhostSystem = ghosts;
    // The score display turns with the track too (and hides at a fail-out).
    if (!driver->scoreDisplayObject) driver->scoreDisplayObject = engine::GameObject::Find("[ScoreInterface]");

    // Notes reach the player from any side once the track turns: this marker
    // acts on a note leaving a sphere about the player, which happens only
    // behind the player.
    auto* marker = engine::GameObject::Create("Track Trigger Marker Spin");
    marker->transform()->SetPosition(engine::Vector3(0, 1.2f, 0));
    auto* sphere = marker->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2.5f);
    auto* body = marker->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* logic = marker->AddComponent<NoteEnablerController>();
    logic->enabledForRotationMode = true;
    logic->m_gameManager = driver;
    logic->m_targetTag = {"EnablerPoint", "ContactPoint", "StartPoint", "EndPoint", "EndMarker"};
    logic->m_action = NoteEnablerController::Action::Disable;
}

}  // namespace orvex
