/*
 * Drives the shooter's enemies: drones that glide toward random points around a target, bosses
 * that hold their place behind a timed shield, and the missiles bosses launch. Drones are
 * recycled: OnShown readies one for use, and a kill or a touch hands it to
 * ZorbitsSpawner::Enqueue, whose deactivation leads to OnDisable. Bosses and missiles are
 * destroyed instead when shot down. Hits on the player and boss deaths are reported to
 * SceneManager, which may end the game or the wave within that same call.
 */
#include "powerups/preview/Zorbits.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "powerups/preview/ZorbitsSceneManager.h"
#include "powerups/preview/ZorbitsSpawner.h"

namespace orvex::Vostrel::Preview::Zorbits {

using engine::Vector3;

// ------------------------------------------------------------------- Zorbits

void Zorbits::PlaySpawnAudio()
{
    // The upper bound of the integer Range is exclusive: with three clips it draws 0, 1 or 2, so
    // the index stays inside the vector.
    engine::AudioSource* source = audiSource.get();
    if (!source || spawnAudio.empty()) return;
    source->PlayOneShot(
        spawnAudio[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spawnAudio.size())))]);
}

void Zorbits::OnShown()
{
    // Enqueue compares this count with the spawner's m_MaxQueueLife to decide whether the drone is
    // pooled again or destroyed.
    ++timesEnqueue;
    RefreshLives();
    PlaySpawnAudio();
    moveSpeed = engine::Random::Range(moveSpeedRange.x, moveSpeedRange.y);
}

void Zorbits::OnDisable()
{
    // A hidden drone drops its pending restore and comes back still.
    if (m_restore) StopCoroutine(m_restore);
    // Must be emptied along with the stop: ShootReceive starts no new restore while m_restore is
    // set, so a stale handle would leave the drone paused after its next hit.
    m_restore = {};
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::zero);
    pausePlayerFollow = false;
}

void Zorbits::RefreshLives()
{
    _lives = InitLives;
    // A list that still has InitLives entries or more is left alone. With InitLives 3 and one eye
    // left, it is rebuilt from zorbitsEyes and each of those eyes is shown again.
    if (static_cast<int>(livesObjects.size()) >= InitLives) return;
    livesObjects.clear();
    for (const auto& eye : zorbitsEyes) {
        if (engine::GameObject* go = eye.get()) {
            go->SetActive(true);
            livesObjects.push_back(eye);
        }
    }
}

void Zorbits::UpdateDisplayedLives()
{
    // The eyes are display only: lives can go on falling after the list has run empty.
    if (livesObjects.empty()) return;
    if (engine::GameObject* eye = livesObjects.front().get()) eye->SetActive(false);
    livesObjects.pop_front();
}

void Zorbits::DecrementLives()
{
    --_lives;
    UpdateDisplayedLives();
}

void Zorbits::FixedUpdate()
{
    // While a shot's push plays out, steering would overwrite it, so the drone neither turns nor
    // moves itself here.
    if (pausePlayerFollow) return;
    transform()->LookAt(endPosition);
    // dampVelocity carries the smoothing state from step to step; moveSpeed caps the speed, and
    // 1.0f is the approximate time to reach the point.
    const Vector3 next = Vector3::SmoothDamp(transform()->position(), endPosition, dampVelocity, 1.0f, moveSpeed,
                                             engine::Time::fixedDeltaTime());
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void Zorbits::LateUpdate()
{
    if (pausePlayerFollow) return;
    // The limit is drawn anew each frame, so the change falls at no fixed time. With the range 1
    // to 3 and 2 s elapsed, a draw of 1.7 moves the point now, while 2.6 leaves it for a later
    // frame.
    const float every = engine::Random::Range(changeEndPositionEvery.x, changeEndPositionEvery.y);
    if (endPositionCheck >= every) {
        // Without a target the drone roams around the world origin.
        const Vector3 c = attackTarget.get() ? attackTarget->position() : Vector3::zero;
        endPosition = ZorbitsSpawner::RandomPointInBox(c, attackTargetSize);
        endPositionCheck = 0;
    }
    endPositionCheck += engine::Time::deltaTime();
}

void Zorbits::OnTriggerEnter(engine::Collider& other)
{
    engine::GameObject* go = other.gameObject();
    if (!go) return;
    if (go->CompareTag("ZorbitsTarget")) {
        // Zero lives make Enqueue play a destroy clip. Enqueue has to come before RemoveLives,
        // which may end the game and refill the pool: queued after that, this drone of the old
        // holder would land in the new pool.
        _lives = 0;
        ZorbitsSpawner::Enqueue(this);
        SceneManager::RemoveLives();
    } else if (go->CompareTag("Shield")) {
        // A drone stopped by the shield costs the player no life and adds nothing to the kill
        // count.
        _lives = 0;
        ZorbitsSpawner::Enqueue(this);
    }
}

engine::Routine Zorbits::Restore()
{
    co_await engine::WaitForSeconds{rigidBodyResetWait};
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(oldVelocity);
    pausePlayerFollow = false;
    // Lets the next hit start a restore of its own.
    m_restore = {};
}

void Zorbits::ShootReceive(const Vector3& shootNormal)
{
    pausePlayerFollow = true;
    auto* body = GetComponent<engine::Rigidbody>();
    // The surface normal points out toward the shooter, so the negative factor pushes the drone
    // away from the shot.
    if (body) body->AddForce(shootNormal * -shootInpactForce, engine::Time::fixedDeltaTime());
    // A second hit within the wait adds its push but neither restarts the timer nor replaces the
    // saved velocity.
    if (m_restore) return;
    oldVelocity = body ? body->velocity() : Vector3::zero;
    m_restore = StartCoroutine(Restore());
}

// ---------------------------------------------------------------- ZorbitsBoss

void ZorbitsBoss::OnShown()
{
    // The base OnShown is not called, so a boss's showings are not counted and no moveSpeed is
    // drawn.
    activateShield = false;
    if (engine::GameObject* s = Shield.get()) s->SetActive(false);
    isBeingDestroyed = false;
    RefreshLives();
    PlaySpawnAudio();
}

void ZorbitsBoss::OnDisable()
{
    activateShield = false;
    if (engine::GameObject* s = Shield.get()) s->SetActive(false);
}

// Replaces the drone's steering: the boss turns toward its point without travelling to it.
void ZorbitsBoss::FixedUpdate() { transform()->LookAt(endPosition); }

void ZorbitsBoss::ToggleShield()
{
    activateShield = !activateShield;
    // Starts the clock at zero, so each shield lasts the full ShielDuration.
    shieldCheck = 0;
    if (engine::GameObject* s = Shield.get()) s->SetActive(activateShield);
}

void ZorbitsBoss::DecrementLives()
{
    // Shots at a raised shield are not even counted. With NumOfShootsToLoseLife 10, the 10th and
    // 20th counted shots each cost a life, and the shield goes up after each one that leaves lives
    // over. A setting of zero or less makes the boss lose no lives and avoids a modulo by zero.
    if (activateShield) return;
    ++shootsReceive;
    if (NumOfShootsToLoseLife <= 0 || shootsReceive % NumOfShootsToLoseLife != 0) return;
    --_lives;
    UpdateDisplayedLives();
    if (_lives > 0) ToggleShield();
}

void ZorbitsBoss::BossDestroyed()
{
    // Further hits before the object is gone would otherwise count the same boss twice toward the
    // end of the wave.
    if (isBeingDestroyed) return;
    isBeingDestroyed = true;
    SceneManager::OnBossDestroyed();
    // Played through the spawner's audio source, because the boss's own object is about to be
    // destroyed.
    if (ZorbitsSpawner* spawner = ZorbitsSpawner::s_instance; spawner && !destroyAudio.empty())
        spawner->PlayDestroyZorbitsClip(
            destroyAudio[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(destroyAudio.size())))]);
    engine::Object::Destroy(gameObject());
}

void ZorbitsBoss::ShotMissiles()
{
    // This clock runs only while the cooldown is over. With the defaults a boss waits 5 s, fires
    // three missiles about 0.35 s apart, then waits again.
    lastMissileShot += engine::Time::deltaTime();
    if (lastMissileShot < MissileShootRate) return;
    lastMissileShot = 0;
    engine::GameObject* original = MissilePrefab.get();
    engine::Transform* point = MissilesSpawnPoint.get() ? MissilesSpawnPoint.get() : transform();
    if (original) {
        engine::GameObject* made = engine::Object::Instantiate(original, point);
        made->transform()->SetLocalPosition(Vector3::zero);
        made->transform()->SetLocalRotation(engine::Quaternion::identity);
        if (auto* missile = made->GetComponent<ZorbitsMissile>()) {
            missile->attackTarget = attackTarget;
            // The missile is created under the launch point and moves itself to the boss's parent
            // in Start, so it no longer follows the boss or depends on it.
            missile->postInitParent = transform()->parent();
        }
    }
    SceneManager::PrintToLog("Missle Shoot!");
    // The last missile of a salvo resets coldDownCheck, which makes LateUpdate hold fire again.
    if (++numOfMissilessShot >= NumOfMissiles) {
        numOfMissilessShot = 0;
        coldDownCheck = 0;
    }
}

void ZorbitsBoss::LateUpdate()
{
    if (activateShield) {
        shieldCheck += engine::Time::deltaTime();
        if (shieldCheck >= ShielDuration) ToggleShield();
    }
    // Drawn once, on the first LateUpdate, when attackTarget has been filled in by the spawner;
    // the boss keeps facing that point.
    if (!targetSet) {
        targetSet = true;
        const Vector3 c = attackTarget.get() ? attackTarget->position() : Vector3::zero;
        endPosition = ZorbitsSpawner::RandomPointInBox(c, attackTargetSize);
    }
    if (_lives < 1) return;
    if (coldDownCheck < MissleColdown) {
        coldDownCheck += engine::Time::deltaTime();
        return;
    }
    ShotMissiles();
}

// ------------------------------------------------------------- ZorbitsMissile

void ZorbitsMissile::Start()
{
    if (engine::Transform* parent = postInitParent.get()) transform()->SetParent(parent, true);
    // The climb comes first: the missile heads for a point 20 units up until Update redirects it.
    // The point is taken after the change of parent, from the world position.
    endPosition = transform()->position() + Vector3(0, 20, 0);
    transform()->LookAt(endPosition);
}

void ZorbitsMissile::Update()
{
    if (wasRedirected) return;
    redirectionCheck += engine::Time::deltaTime();
    // The target's position is read once, so the missile does not follow a target that moves
    // afterwards. If there is no target yet, the test is repeated each frame while the climb goes
    // on.
    if (redirectionCheck >= RedirectToTargetIn && attackTarget.get()) {
        wasRedirected = true;
        endPosition = attackTarget->position();
        transform()->LookAt(endPosition);
    }
}

void ZorbitsMissile::FixedUpdate()
{
    if (_lives <= 0) return;
    const Vector3 next = Vector3::SmoothDamp(transform()->position(), endPosition, dampVelocity, 1.0f, moveSpeed,
                                             engine::Time::fixedDeltaTime());
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->MovePosition(next);
    else
        transform()->SetPosition(next);
}

void ZorbitsMissile::OnTriggerEnter(engine::Collider& other)
{
    if (!other.gameObject() || !other.gameObject()->CompareTag("ZorbitsTarget")) return;
    SceneManager::PrintToLog("Missile Hit player");
    SceneManager::RemoveLives();
    DestroyMissile();
}

void ZorbitsMissile::DestroyMissile()
{
    // Keeps a missile that is shot and also reaches the player from exploding twice while its
    // destruction is pending.
    if (_lives <= 0 && destroyRequested()) return;
    _lives = 0;
    if (engine::AudioSource* source = audioSource.get(); source && ExplosionClip) source->PlayOneShot(ExplosionClip);
    engine::Object::Destroy(gameObject());
}

}  // namespace orvex::Vostrel::Preview::Zorbits

ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::Zorbits);
ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::ZorbitsBoss);
ENGINE_COMPONENT(orvex::Vostrel::Preview::Zorbits::ZorbitsMissile);
