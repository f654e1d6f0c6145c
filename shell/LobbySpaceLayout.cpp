/*
 * Builds the multiplayer lobby under an inactive root and hands back its controller. Platforms,
 * particle pools, the ball, the sound filter and the local player's body colliders are made in
 * turn and stored in the controller's fields; a pointer component then receives the platforms'
 * targets and the hands' laser pointers. The root is activated last, so the components on it find
 * those references set. The rig may be null: the lobby is still built, but without body colliders
 * or pointers.
 */
#include "shell/LobbySpaceLayout.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/NetworkView.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/Teleporter.h"
#include "engine/vr/XRRig.h"
#include "multiplayer/BeachBall.h"
#include "multiplayer/LobbyParticles.h"
#include "multiplayer/LobbySpaceScene.h"
#include "multiplayer/MultiplayerAvatarColliders.h"
#include "multiplayer/MultiplayerAvatarPlatform.h"
#include "multiplayer/MultiplayerAvatarPositionController.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/TonemappingHelper.h"
#include "shell/SceneKit.h"

#include <string>

namespace orvex {

namespace {

using engine::GameObject;
using kit::Child;

constexpr float WING_SPACING = 2.5f;
constexpr int POOL_SIZE = 4;
// A platform's face, as wide as the player's place on it.
constexpr float PLATFORM_TARGET_SIZE = 1.2f;

// Makes POOL_SIZE inactive particle objects, named from the pool's name and an index ("Teleport To
// 0" to "Teleport To 3"), so effects can be taken from the pool without creating objects during
// play.
ParticlePool MakePool(GameObject* parent, const std::string& name)
{
    ParticlePool pool;
    for (int i = 0; i < POOL_SIZE; ++i) {
        GameObject* particle = Child(parent, name + " " + std::to_string(i), false);
        // With looping off, a burst plays through once and ends.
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
    // Integer division pairs the indices: 1 and 2 give step 1, 3 and 4 give step 2. Index 3 is
    // odd, so it lands at x = -1 * 2.5 * 2 = -5 and z = -0.5 * 2 = -1; index 4 mirrors it at x =
    // 5. Each pair stands further out and further back than the one before.
    const int step = (index + 1) / 2;
    const float side = index % 2 == 1 ? -1.0f : 1.0f;
    return {side * WING_SPACING * static_cast<float>(step), 0.0f, -0.5f * static_cast<float>(step)};
}

// Hangs a small sphere on one part of the rig. It is made inactive and switched on only after
// colliderSet is assigned, so the collider does not wake without its set. A missing part is
// skipped.
void AddBodyCollider(engine::Transform* part, MultiplayerAvatarColliders* set)
{
    if (!part) return;
    GameObject* body = Child(part->gameObject(), "Personal Space Collider", false);
    body->AddComponent<engine::SphereCollider>()->SetRadius(0.08f);
    // Kinematic, so the sphere follows the head or hand it is a child of instead of being moved by
    // forces.
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<MultiplayerAvatarCollider>()->colliderSet = set;
    body->SetActive(true);
}

// The ball every player of the room can grab and throw, shown with the
// platforms. Nothing collides with it yet, so it rides a kinematic body: one
// that took gravity would fall through the floor and reset for ever.
BeachBall* BuildBeachBall(GameObject* parent)
{
    // The ball is returned inactive, and its components are wired while it is off. Activating the
    // root does not show it; it needs its own activation.
    GameObject* object = Child(parent, "Beach Ball", false);
    object->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<engine::NetworkView>();
    auto* grip = object->AddComponent<engine::Interactable>();
    grip->isGrabbable = true;
    auto* ball = object->AddComponent<BeachBall>();
    ball->interactableObject = grip;
    ball->animator = object->AddComponent<engine::Animator>();
    // The two effects are siblings of the ball, not children, so they can play where the ball was
    // while the ball itself is hidden or moved.
    ball->resetEffect = Child(parent, "Beach Ball Reset Effect", false);
    ball->resetDespawnEffect = Child(parent, "Beach Ball Despawn Effect", false);
    // The starting place comes from the component's own resetPosition, so start and reset use one
    // value.
    object->transform()->SetLocalPosition(ball->resetPosition);
    return ball;
}

}  // namespace

MultiplayerAvatarPositionController* BuildLobbySpace(GameObject* parent, engine::XRRig* rig, int platformCount)
{
    // Inactive until its references are set, so the controller wakes with them.
    GameObject* root = Child(parent, "[LobbySpace]", false);
    auto* lobby = root->AddComponent<MultiplayerAvatarPositionController>();
    auto* teleporter = root->AddComponent<engine::Teleporter>();
    teleporter->rig = rig;
    lobby->teleporter = teleporter;

    std::vector<engine::Handle<GameObject>> targets;
    GameObject* platforms = Child(root, "Platforms");
    for (int i = 0; i < platformCount; ++i) {
        GameObject* object = Child(platforms, "Platform " + std::to_string(i));
        object->transform()->SetLocalPosition(PlatformSpot(i));
        auto* platform = object->AddComponent<MultiplayerAvatarPlatform>();
        // The decal, hover particles and pointer target all hang under this wrap, so one switch
        // shows or hides everything belonging to the platform.
        GameObject* wrap = Child(object, "Wrap", false);
        platform->wrap = wrap;
        platform->decal = PlayerDecal::Create(wrap->transform());
        // Hovering has two levels: this object switches the effect as a whole, and the valid or
        // invalid child below picks which one shows. All three start off.
        GameObject* hover = Child(wrap, "Hover Particles", false);
        platform->hoverParticlesWrap = hover;
        platform->validHoverParticles = Child(hover, "Valid", false);
        platform->invalidHoverParticles = Child(hover, "Invalid", false);
        lobby->platforms.emplace_back(platform);
        // What the pointers meet: under the wrap, so a hidden platform is not met.
        GameObject* target = Child(wrap, "Pointer Target");
        auto* pad = target->AddComponent<engine::BoxCollider>();
        pad->SetIsTrigger(true);
        pad->SetSize(engine::Vector3(PLATFORM_TARGET_SIZE, 0.1f, PLATFORM_TARGET_SIZE));
        // Platforms and targets are appended in the same pass, so targets[i] belongs to
        // platforms[i]. Skipping an entry in one list only would break that match.
        targets.emplace_back(target);
    }

    GameObject* particles = Child(root, "Particles");
    auto* teleports = particles->AddComponent<TeleportParticleManager>();
    // Each effect has its own pool, so teleport arrivals and departures do not use up each other's
    // particles.
    teleports->toParticlePool = MakePool(particles, "Teleport To");
    teleports->fromParticlePool = MakePool(particles, "Teleport From");
    lobby->teleportParticleManager = teleports;
    auto* zone = particles->AddComponent<NoGoZoneDisintegrationParticleManager>();
    zone->integrateParticlePool = MakePool(particles, "Integrate");
    zone->disintegrateParticlePool = MakePool(particles, "Disintegrate");
    lobby->noGoZoneDisintegrationParticleManager = zone;
    auto* noGo = Child(root, "No-Go Zone Particles")->AddComponent<engine::ParticleSystem>();
    // The object is active but emits nothing until its emission is enabled.
    noGo->emission.enabled = false;
    lobby->noGoZonePS = noGo;

    lobby->clockAndExitWrap = Child(root, "Clock And Exit", false)->transform();
    lobby->spClock = Child(root, "Single Play Clock");
    lobby->spExit = Child(root, "Single Play Exit");
    lobby->spPlatform = Child(root, "Single Play Platform");
    // Starts off, although showLowerPlatforms is set below; the flag is only stored here and does
    // not activate the object.
    lobby->lowerPlatforms = Child(root, "Lower Platforms", false);
    lobby->snowParticles = Child(root, "Snow", false);
    lobby->showLowerPlatforms = true;
    lobby->beachBall = BuildBeachBall(root);

    // The muffling filter sits on a listener of its own: switched off it leaves the sound as it is.
    GameObject* ears = Child(root, "Lobby Listener");
    ears->AddComponent<engine::AudioListener>();
    auto* filter = ears->AddComponent<engine::AudioLowPassFilter>();
    filter->setCutoffFrequency(TonemappingHelper::OPEN_CUTOFF);
    filter->SetEnabled(false);
    auto* tone = Child(root, "Tone Mapper")->AddComponent<TonemappingHelper>();
    tone->lowPassFilterSimulator = filter;
    lobby->toneMapper = tone;

    // One set is shared by the head and both hands, so the controller can treat the local player's
    // body as a whole.
    auto* colliders = Child(root, "Local Body Colliders")->AddComponent<MultiplayerAvatarColliders>();
    lobby->localPlayerColliderSet = colliders;
    if (rig) {
        // These spheres are children of the rig, not of the lobby's root, so switching the root
        // off does not switch them off.
        AddBodyCollider(rig->head.get(), colliders);
        AddBodyCollider(rig->leftController.get(), colliders);
        AddBodyCollider(rig->rightController.get(), colliders);
    }

    auto* pointing = root->AddComponent<LobbyPlatformPointer>();
    pointing->lobby = lobby;
    // The list is copied once, here, so it has to be complete by now; targets added to the local
    // list later would not reach the pointer component.
    pointing->targets = targets;
    // A hand that is absent or carries no LaserPointer adds nothing, so the list may hold two, one
    // or no pointers.
    if (rig)
        for (engine::Transform* hand : {rig->leftController.get(), rig->rightController.get()})
            if (auto* pointer = hand ? hand->GetComponent<engine::LaserPointer>() : nullptr)
                pointing->pointers.emplace_back(pointer);

    // Has to stay after the assignments above, or the components would wake with fields still
    // empty.
    root->SetActive(true);
    return lobby;
}

}  // namespace orvex
