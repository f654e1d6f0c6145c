#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

namespace engine {
class Camera;
class Rigidbody;
class Text;
}  // namespace engine

namespace orvex {

// What an object does when a prototype script sends it "Go" (an arrow's flash).
class GoReceiver {
public:
    virtual ~GoReceiver() = default;
    virtual void Go() = 0;
};

// An arrow of the effect viewer: counts the times it was told to go.
class PrototypeArrow : public engine::Behaviour, public GoReceiver {
public:
    int goCount = 0;
    void Go() override { ++goCount; }
};

// Sends "Go" to every receiver on the object (none: nothing happens).
void SendGo(engine::GameObject* target);

// The effect viewer: steps through effect templates by arrows, keys and clicks.
class GameManager : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> effects;
    int index_fx = 0;
    engine::Handle<engine::Text> text_fx_name;
    engine::Handle<engine::Camera> viewCamera;  // none: the main camera

    // "[n] name" of the current effect.
    std::string EffectLabel() const;
    void Step(int by);
    // Makes the current effect at a point; null without effects.
    engine::GameObject* MakeEffect(const engine::Vector3& at);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowName();
};

// Fires missiles at random heights and depths around itself.
class MissillesInsta : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> missile;  // template holding MissileMove
    float spaceBetweenMisille = 1.0f;
    float timeBetweenFire = 1.0f;
    bool enableFire = true;
    float force = 1.0f;
    float limit = 10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Wait();
};

// A prototype missile: pushed along -x by a force, it sparks on its first touch.
class MissileMove : public engine::Behaviour, public engine::CollisionReceiver {
public:
    float force = 1.0f;
    float limit = 10.0f;
    engine::Handle<engine::GameObject> spark;  // template, may hold ControlSpeedParticle

    // The spark's yaw after a touch on the player from a missile at `yaw` degrees.
    static float SparkYaw(float yaw);
    // The spark's start speed for a touch on the collider named `name`; a
    // touch on neither hand leaves `current`.
    static float SparkStartSpeed(const std::string& name, float current);

    bool collided = false;
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    engine::GameObject* MakeSpark(const engine::Vector3& euler);
    std::int64_t m_touchFrame = -1;  // the frame of the first touch
};

// Dummy hand spheres thrown at a target with the mouse buttons.
class MoveSphere : public engine::Behaviour {
public:
    static inline MoveSphere* MOVE_SPHERE = nullptr;

    engine::Handle<engine::Transform> leftObject, rightObject, target;
    float velocity = 1.0f;
    float amount = 1.0f;
    float interpolateSpeed = 10.0f;
    float magnitudeLeft = 0, magnitudeRight = 0;
    float velocityLeft = 0, velocityRight = 0;
    bool left = false, right = false, ReadyLeft = false, ReadyRight = false;
    engine::Vector3 startLeft, startRight;

protected:
    void Awake() override { MOVE_SPHERE = this; }
    void OnDestroy() override
    {
        if (MOVE_SPHERE == this) MOVE_SPHERE = nullptr;
    }
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

// A platform that rises and sinks with waits between, turning all the while.
class MoveBlock : public engine::Behaviour {
public:
    float moveYAmount = 20.0f;
    float moveSpeed = 1.0f;
    float waitTime = 5.0f;
    float rotateSpeed = 10.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float m_low = 0, m_high = 0;
    bool m_atTop = false;
    bool m_waiting = true;
    float m_waited = 0;
};

// An endless floor laid in front of the player.
class TileManager : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> tilePrefabs;
    engine::Handle<engine::Transform> player;
    float spawnZ = 0.0f;
    float tileLength = 5.32f;
    int amnTilesOnScreen = 7;

    void SpawnTile();
    int tilesLaid = 0;

protected:
    void Start() override;
    void Update() override;
};

// Keeps itself at the average position of its objects.
class meanPos : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Transform>> objects;
    engine::Vector3 posSum;

protected:
    void Update() override;
};

}  // namespace orvex
