#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace orvex::Cabinet {

class CabinetManager;
class CabinetEnemyManager;

// An enemy of the cabinet game: appears at a corner, waits a second, speeds
// up over two and chases the ship while keeping apart from the others. Its
// trigger ends the run on the ship.
class CabinetEnemy : public engine::Behaviour {
public:
    // The physics layer of the enemies, which their jostle query reads.
    static int DummyLayer();

    CabinetManager* cabinetManager = nullptr;
    CabinetEnemyManager* enemyManager = nullptr;
    float topSpeed = 5.0f;
    float speed = 0.0f;
    float spawnTime = 1.0f;
    float accelerationTime = 2.0f;
    bool alive = false;
    float distanceFromOtherBaddies = 0.35f;
    std::uint32_t collissionMask = 0;
    int maxJostleColliders = 25;
    std::vector<engine::Collider*> jostleColliders;

    float Speed() const { return speed; }
    bool Alive() const { return alive; }

    void Spawn(const engine::Vector3& pos, float distanceVariation);
    // `towardPlayer` is the unit vector to the ship, in the arena's frame.
    void MoveIt(const engine::Vector3& towardPlayer) { MoveIt(towardPlayer, Jostle()); }
    // The same with the push found before anything moved this frame.
    void MoveIt(const engine::Vector3& towardPlayer, const engine::Vector3& jostle);
    // The push away from the enemies within reach (zero with none).
    engine::Vector3 Jostle();
    void Kill();
    void GameOver() { Kill(); }
    void SetManagers(CabinetManager* cabinet, CabinetEnemyManager* enemies)
    {
        cabinetManager = cabinet;
        enemyManager = enemies;
    }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine SpeedUp();
};

}  // namespace orvex::Cabinet
