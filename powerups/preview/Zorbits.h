/*
 * Declares the enemies of the shooter preview and the state they keep between frames. ZorbitsBoss
 * reuses the drone's lives, eyes and target fields but overrides its movement, damage and showing,
 * so code holding a Zorbits pointer gets boss behaviour through the virtual calls. ZorbitsMissile
 * stands apart from both and is set up by the boss that launches it. Most fields are public
 * because the spawner and the boss fill them in right after instantiating.
 */
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace orvex::Vostrel::Preview::Zorbits {

// Tells the gun which way a hit enemy ends: a Normal one goes back to the spawner, a Boss is cast
// to ZorbitsBoss and destroyed.
enum class ZorbitsType { Normal = 0, Boss = 1 };

class IZorbits {
public:
    virtual ~IZorbits() = default;
    virtual int Lives() const = 0;
    virtual void SetLives(int value) = 0;
    virtual int TimesEnqueue() const = 0;
    virtual ZorbitsType Type() const = 0;
    virtual void RefreshLives() = 0;
    virtual void DecrementLives() = 0;
    virtual void UpdateDisplayedLives() = 0;
};

// A drone of the shooter preview: closes in on points around the target and
// takes shots as pushes on its body.
class Zorbits : public engine::Behaviour, public IZorbits {
public:
    engine::Handle<engine::AudioSource> audiSource;
    engine::Handle<engine::Transform> attackTarget;
    engine::Vector3 attackTargetSize{1, 1, 1};
    std::vector<std::shared_ptr<engine::AudioClip>> spawnAudio, destroyAudio;
    std::vector<engine::Handle<engine::GameObject>> zorbitsEyes;
    // The eyes still lit, a shrinking copy of zorbitsEyes; each lost life hides the front one and
    // removes it.
    std::deque<engine::Handle<engine::GameObject>> livesObjects;
    engine::Vector3 dampVelocity;
    // x is the lowest and y the highest speed; OnShown draws moveSpeed from it, so a recycled
    // drone may come back faster or slower.
    engine::Vector2 moveSpeedRange{1, 2};
    float moveSpeed = 1;
    int InitLives = 1;
    float shootInpactForce = 300;
    int _lives = 1;
    ZorbitsType _type = ZorbitsType::Normal;
    // Set by a hit and cleared by Restore or OnDisable; while it is set the drone neither steers
    // nor picks new points.
    bool pausePlayerFollow = false;
    engine::Vector3 endPosition;
    float endPositionCheck = 0;
    // Shortest and longest wait, in seconds, before the drone picks another point to head for.
    engine::Vector2 changeEndPositionEvery{1, 3};
    // Goes up when the drone is shown, not when it is queued, so drones fresh in the pool stand at
    // 0.
    int timesEnqueue = 0;
    engine::Vector3 oldVelocity;
    float rigidBodyResetWait = 0.3f;

    int Lives() const override { return _lives; }
    void SetLives(int value) override { _lives = value; }
    int TimesEnqueue() const override { return timesEnqueue; }
    ZorbitsType Type() const override { return _type; }
    void RefreshLives() override;
    void DecrementLives() override;
    void UpdateDisplayedLives() override;
    virtual void ShootReceive(const engine::Vector3& shootNormal);
    void PlaySpawnAudio();
    // The spawner shows a drone through this: it counts the showing.
    virtual void OnShown();

protected:
    void Awake() override { _type = ZorbitsType::Normal; }
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Set while a restore is pending; it also serves as the flag that one is running.
    engine::RoutineHandle m_restore;
    engine::Routine Restore();
};

// A boss: stands, shields itself after hits and fires homing missiles.
class ZorbitsBoss : public Zorbits {
public:
    engine::Handle<engine::GameObject> Shield;
    float ShielDuration = 5;
    int NumOfShootsToLoseLife = 10;
    engine::Handle<engine::Transform> MissilesSpawnPoint;
    engine::Handle<engine::GameObject> MissilePrefab;
    float MissileShootRate = 0.35f;
    float MissleColdown = 5;
    int NumOfMissiles = 3;
    float lastMissileShot = 0;
    float coldDownCheck = 0;
    // Runs on across lives without a reset; a life goes at each multiple of NumOfShootsToLoseLife.
    int shootsReceive = 0;
    float shieldCheck = 0;
    bool activateShield = false;
    bool isBeingDestroyed = false;
    int numOfMissilessShot = 0;
    bool targetSet = false;

    void DecrementLives() override;
    void BossDestroyed();
    void ToggleShield();
    void ShotMissiles();
    // Hides the drone's version and does not call it.
    void OnShown() override;

protected:
    void Awake() override { _type = ZorbitsType::Boss; }
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
};

// A boss's homing missile.
class ZorbitsMissile : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> ExplosionClip;
    // Seconds of climbing before the missile turns toward the target.
    float RedirectToTargetIn = 2;
    engine::Vector3 dampVelocity;
    float moveSpeed = 2;
    int InitLives = 1;
    int _lives = 1;
    engine::Handle<engine::Transform> attackTarget;
    float redirectionCheck = 0;
    engine::Vector3 endPosition;
    bool wasRedirected = false;
    // Set by the boss before Start runs, which then moves the missile there; when empty, the
    // missile stays under the launch point.
    engine::Handle<engine::Transform> postInitParent;

    void DestroyMissile();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex::Vostrel::Preview::Zorbits
