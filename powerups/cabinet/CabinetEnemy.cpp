/*
 * Runs one pooled enemy from Spawn to Kill. Spawn activates the object and starts SpeedUp, which
 * raises the speed from zero, while the enemy manager feeds the push from Jostle into MoveIt each
 * frame. Contact with the player ends the run through the cabinet manager. Kill stops the ramp and
 * deactivates the object, which a later Spawn can bring back.
 */
#include "powerups/cabinet/CabinetEnemy.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "powerups/cabinet/CabinetManager.h"

namespace orvex::Cabinet {

namespace {
constexpr int DUMMY_LAYER_SLOT = 14;
}

int CabinetEnemy::DummyLayer()
{
    // Layer 0 is a valid layer, so only a negative result means that the name is missing; slot 14
    // is then given the name.
    int layer = engine::LayerMask::NameToLayer("dummy");
    if (layer >= 0) return layer;
    engine::LayerMask::SetLayerName(DUMMY_LAYER_SLOT, "dummy");
    return DUMMY_LAYER_SLOT;
}

void CabinetEnemy::Awake()
{
    collissionMask = 1u << DummyLayer();
    jostleColliders.assign(static_cast<size_t>(std::max(maxJostleColliders, 0)), nullptr);
    gameObject()->SetActive(false);
}

void CabinetEnemy::Spawn(const engine::Vector3& pos, float distanceVariation)
{
    const float dx = engine::Random::Range(-distanceVariation, distanceVariation);
    const float dy = engine::Random::Range(-distanceVariation, distanceVariation);
    transform()->SetLocalPosition(pos + engine::Vector3(dx, dy, 0.0f));
    // A reused enemy still holds the speed it died with, and it must stand still until SpeedUp has
    // waited out the spawn time.
    speed = 0.0f;
    alive = true;
    gameObject()->SetActive(true);
    StartCoroutine(SpeedUp());
}

engine::Routine CabinetEnemy::SpeedUp()
{
    float waited = 0.0f;
    while (waited < spawnTime) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    float elapsed = 0.0f;
    while (elapsed < accelerationTime) {
        // With the defaults, 0.5 s into the ramp gives 5 * 0.5 / 2 = 1.25. An acceleration time of
        // 0 skips the loop and with it this division.
        speed = topSpeed * elapsed / accelerationTime;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    speed = topSpeed;
}

engine::Vector3 CabinetEnemy::Jostle()
{
    if (jostleColliders.size() != static_cast<size_t>(std::max(maxJostleColliders, 0)))
        jostleColliders.assign(static_cast<size_t>(std::max(maxJostleColliders, 0)), nullptr);
    const int found =
        engine::Physics::OverlapSphereNonAlloc(transform()->position(), distanceFromOtherBaddies, jostleColliders,
                                               collissionMask, engine::QueryTriggerInteraction::Collide);
    // The count includes the enemy itself, so a single hit means no neighbour. Past this line
    // found - 1 is at least 1 and can divide the sum below.
    if (found < 2) return engine::Vector3::zero;
    const engine::Vector3 own = transform()->localPosition();
    engine::Vector3 sum;
    // Its own collider is among them and adds nothing; two at one point push
    // nowhere rather than by a division by zero.
    for (int i = 0; i < found; ++i)
        sum += (own - jostleColliders[static_cast<size_t>(i)]->transform()->localPosition()).normalized() *
               distanceFromOtherBaddies;
    return sum / static_cast<float>(found - 1);
}

void CabinetEnemy::MoveIt(const engine::Vector3& towardPlayer, const engine::Vector3& jostle)
{
    // Normalizing the sum lets the push bend the path without changing the pace.
    const engine::Vector3 step = (towardPlayer + jostle).normalized() * speed * engine::Time::deltaTime();
    transform()->SetLocalPosition(transform()->localPosition() + step);
}

void CabinetEnemy::Kill()
{
    // A ramp left running would go on raising the speed of a dead enemy.
    StopAllCoroutines();
    alive = false;
    gameObject()->SetActive(false);
}

void CabinetEnemy::OnTriggerEnter(engine::Collider& other)
{
    if (alive && cabinetManager && other.gameObject()->CompareTag("Player")) cabinetManager->GameOver();
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetEnemy);
