/*
 * Builds the shooter preview when its scene is loaded: a target zone with a shield in front, a
 * spawner far down the z axis, a manager that counts waves, and a gun. The drones, the missile and
 * the boss are templates, made before the spawner that refers to them. The spawner is in turn made
 * before the manager, which holds it together with the player's shield.
 */
#include "shell/ShooterPreviewScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "powerups/preview/GunController.h"
#include "powerups/preview/Zorbits.h"
#include "powerups/preview/ZorbitsSceneManager.h"
#include "powerups/preview/ZorbitsSpawner.h"

namespace orvex {

namespace {

using engine::GameObject;
using engine::Vector3;
namespace Z = Vostrel::Preview::Zorbits;

// Makes a template for others to be copied from, not an object that takes part in the scene. The
// layer is the one GunController names, and gravity is off so that flyers do not drop out of their
// path.
GameObject* Flyer(const char* name, const char* tag, float radius)
{
    GameObject* go = GameObject::CreateTemplate(name);
    go->SetTag(tag);
    go->SetLayer(Z::GunController::ZORBITS_LAYER);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    return go;
}

void BuildShooterPreview()
{
    engine::XRRig* rig = engine::XRRig::Create("Simulator");

    GameObject* target = GameObject::Create("Target Zone");
    target->SetTag("ZorbitsTarget");
    // With the size below, the zone spans -1 to 1 in x, 0.5 to 2.5 in y and -0.5 to 0.5 in z.
    target->transform()->SetPosition({0, 1.5f, 0});
    auto* zone = target->AddComponent<engine::BoxCollider>();
    zone->SetSize({2, 2, 1});
    zone->SetIsTrigger(true);
    // Kinematic, so the zone has a body for trigger contacts but is not moved by gravity or hits.
    target->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);

    GameObject* shield = GameObject::Create("Player Shield");
    shield->SetTag("Shield");
    // Stands between the zone and the spawner, from 1.1 to 1.3 in z. At 2.5 wide and high it
    // reaches 0.25 past the zone on each side.
    shield->transform()->SetPosition({0, 1.5f, 1.2f});
    auto* wall = shield->AddComponent<engine::BoxCollider>();
    wall->SetSize({2.5f, 2.5f, 0.2f});
    wall->SetIsTrigger(true);

    // Two kinds of drone: the second, with two lives, comes from level 2 on.
    std::vector<engine::Handle<GameObject>> drones;
    for (int lives : {1, 2}) {
        GameObject* d = Flyer(lives == 1 ? "Zorbits" : "Zorbits Heavy", "Zorbits", 0.3f);
        auto* z = d->AddComponent<Z::Zorbits>();
        // Both fields start equal, so a fresh copy begins with its full number of lives.
        z->InitLives = z->_lives = lives;
        z->moveSpeedRange = {1, 2};
        // One eye per life: the heavy drone has two lives and two eyes. The boss below keeps the
        // same rule with three, so change the counts together.
        for (int i = 0; i < lives; ++i) z->zorbitsEyes.emplace_back(GameObject::CreateChild(d, "Eye"));
        drones.emplace_back(d);
    }
    GameObject* missile = Flyer("Zorbits Missile", "Missile", 0.15f);
    missile->AddComponent<Z::ZorbitsMissile>()->moveSpeed = 3;
    GameObject* bossTemplate = Flyer("Zorbits Boss", "Zorbits", 0.8f);
    auto* boss = bossTemplate->AddComponent<Z::ZorbitsBoss>();
    boss->InitLives = boss->_lives = 3;
    for (int i = 0; i < 3; ++i) boss->zorbitsEyes.emplace_back(GameObject::CreateChild(bossTemplate, "Eye"));
    GameObject* bossShield = GameObject::CreateChild(bossTemplate, "Boss Shield");
    // This shield is a child of the boss template and separate from the player's shield, which
    // goes to the manager.
    boss->Shield = bossShield;
    boss->MissilesSpawnPoint = GameObject::CreateChild(bossTemplate, "Missile Point")->transform();
    boss->MissilePrefab = missile;

    GameObject* spawnerObject = GameObject::Create("Zorbits Spawner");
    spawnerObject->transform()->SetPosition({0, 2, 20});
    auto* spawner = spawnerObject->AddComponent<Z::ZorbitsSpawner>();
    spawner->m_SpawnAreaSize = {12, 4, 4};
    spawner->m_SpawnZorbitsPrefab = drones;
    spawner->m_BossZorbitsPrefab = {bossTemplate};
    spawner->attackTarget = target->transform();
    // Same size as the target zone's box; keep the two equal when either changes.
    spawner->m_AttackAreaSize = {2, 2, 1};
    spawner->m_SpanwTimeRange = {1, 4};

    GameObject* managerObject = GameObject::Create("Zorbits Scene Manager");
    auto* waveText = GameObject::CreateChild(managerObject, "Wave Counter")->AddComponent<engine::Text>();
    auto* manager = managerObject->AddComponent<Z::SceneManager>();
    manager->Spawner = spawner;
    manager->WaveCounterField = waveText;
    manager->Shield = shield;

    GameObject* gunObject = GameObject::Create("Gun");
    auto* gun = gunObject->AddComponent<Z::GunController>();
    GameObject* muzzle = GameObject::CreateChild(gunObject, "Shoot Point");
    gun->ShootPoint = muzzle->transform();
    (void)rig;
}

}  // namespace

void RegisterShooterPreviewScene() { engine::SceneManager::RegisterScene(SHOOTER_PREVIEW_SCENE, BuildShooterPreview); }

}  // namespace orvex
