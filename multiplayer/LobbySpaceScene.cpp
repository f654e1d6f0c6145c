#include "multiplayer/LobbySpaceScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vr/Teleporter.h"
#include "engine/vr/XRRig.h"
#include "multiplayer/LobbyEffects.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/PlayerDecal.h"

#include <string>

namespace orvex {

namespace {

using engine::GameObject;

constexpr float WING_SPACING = 2.5f;
constexpr int POOL_SIZE = 4;

GameObject* Child(GameObject* parent, const std::string& name, bool active = true)
{
    GameObject* child = GameObject::CreateChild(parent, name);
    child->SetActive(active);
    return child;
}

ParticlePool MakePool(GameObject* parent, const std::string& name)
{
    ParticlePool pool;
    for (int i = 0; i < POOL_SIZE; ++i) {
        GameObject* particle = Child(parent, name + " " + std::to_string(i), false);
        particle->AddComponent<engine::ParticleSystem>()->main.loop = false;
        particle->AddComponent<LobbyParticleBurst>();
        pool.objects.emplace_back(particle);
    }
    return pool;
}

// Platform 0 in front of the menus, the others alternately to its left and right.
engine::Vector3 PlatformSpot(int index)
{
    if (index == 0) return {};
    const int step = (index + 1) / 2;
    const float side = index % 2 == 1 ? -1.0f : 1.0f;
    return {side * WING_SPACING * static_cast<float>(step), 0.0f, -0.5f * static_cast<float>(step)};
}

void AddBodyCollider(engine::Transform* part, MultiplayerAvatarColliders* set)
{
    if (!part) return;
    GameObject* body = Child(part->gameObject(), "Personal Space Collider", false);
    body->AddComponent<engine::SphereCollider>()->SetRadius(0.08f);
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<MultiplayerAvatarCollider>()->colliderSet = set;
    body->SetActive(true);
}

}  // namespace

void LobbyParticleBurst::Update()
{
    m_age += engine::Time::deltaTime();
    if (m_age >= lifetime) gameObject()->SetActive(false);
}

MultiplayerAvatarPositionController* BuildLobbySpace(GameObject* parent, engine::XRRig* rig, int platformCount)
{
    // Inactive until its references are set, so the controller wakes with them.
    GameObject* root = Child(parent, "[LobbySpace]", false);
    auto* lobby = root->AddComponent<MultiplayerAvatarPositionController>();
    auto* teleporter = root->AddComponent<engine::Teleporter>();
    teleporter->rig = rig;
    lobby->teleporter = teleporter;

    GameObject* platforms = Child(root, "Platforms");
    for (int i = 0; i < platformCount; ++i) {
        GameObject* object = Child(platforms, "Platform " + std::to_string(i));
        object->transform()->SetLocalPosition(PlatformSpot(i));
        auto* platform = object->AddComponent<MultiplayerAvatarPlatform>();
        GameObject* wrap = Child(object, "Wrap", false);
        platform->wrap = wrap;
        platform->decal = PlayerDecal::Create(wrap->transform());
        GameObject* hover = Child(wrap, "Hover Particles", false);
        platform->hoverParticlesWrap = hover;
        platform->validHoverParticles = Child(hover, "Valid", false);
        platform->invalidHoverParticles = Child(hover, "Invalid", false);
        lobby->platforms.emplace_back(platform);
    }

    GameObject* particles = Child(root, "Particles");
    auto* teleports = particles->AddComponent<TeleportParticleManager>();
    teleports->toParticlePool = MakePool(particles, "Teleport To");
    teleports->fromParticlePool = MakePool(particles, "Teleport From");
    lobby->teleportParticleManager = teleports;
    auto* zone = particles->AddComponent<NoGoZoneDisintegrationParticleManager>();
    zone->integrateParticlePool = MakePool(particles, "Integrate");
    zone->disintegrateParticlePool = MakePool(particles, "Disintegrate");
    lobby->noGoZoneDisintegrationParticleManager = zone;
    auto* noGo = Child(root, "No-Go Zone Particles")->AddComponent<engine::ParticleSystem>();
    noGo->emission.enabled = false;
    lobby->noGoZonePS = noGo;

    lobby->clockAndExitWrap = Child(root, "Clock And Exit", false)->transform();
    lobby->spClock = Child(root, "Single Play Clock");
    lobby->spExit = Child(root, "Single Play Exit");
    lobby->spPlatform = Child(root, "Single Play Platform");
    lobby->lowerPlatforms = Child(root, "Lower Platforms", false);
    lobby->snowParticles = Child(root, "Snow", false);
    lobby->showLowerPlatforms = true;

    // The muffling filter sits on a listener of its own: switched off it leaves the sound as it is.
    GameObject* ears = Child(root, "Lobby Listener");
    ears->AddComponent<engine::AudioListener>();
    auto* filter = ears->AddComponent<engine::AudioLowPassFilter>();
    filter->setCutoffFrequency(TonemappingHelper::OPEN_CUTOFF);
    filter->SetEnabled(false);
    auto* tone = Child(root, "Tone Mapper")->AddComponent<TonemappingHelper>();
    tone->lowPassFilterSimulator = filter;
    lobby->toneMapper = tone;

    auto* colliders = Child(root, "Local Body Colliders")->AddComponent<MultiplayerAvatarColliders>();
    lobby->localPlayerColliderSet = colliders;
    if (rig) {
        AddBodyCollider(rig->head.get(), colliders);
        AddBodyCollider(rig->leftController.get(), colliders);
        AddBodyCollider(rig->rightController.get(), colliders);
    }

    root->SetActive(true);
    return lobby;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LobbyParticleBurst);
