#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class Projector;
class Renderer;
}  // namespace engine

// Weapon, projectile and flip-book scripts of effect objects.
namespace orvex::Assets::Scripts {

// The frames of a TilesX × TilesY sheet, read left to right from the top row.
struct FlipBook {
    int tilesX = 4;
    int tilesY = 4;

    // A sheet set to fewer than one tile a side reads as one tile, not a division by zero.
    int columns() const { return tilesX < 1 ? 1 : tilesX; }
    int rows() const { return tilesY < 1 ? 1 : tilesY; }
    int FrameCount() const { return columns() * rows(); }
    engine::Vector2 Scale() const { return {1.0f / static_cast<float>(columns()), 1.0f / static_cast<float>(rows())}; }
    int Column(int frame) const { return frame % columns(); }
    int RowFromTop(int frame) const { return frame / columns(); }
    // The texture offset that shows `frame` (texture rows count from the bottom).
    engine::Vector2 Offset(int frame) const;
};

// The running frame of a flip-book: frames advance at fps × the curve's value
// over the cycle, backwards when reversed; without looping it holds the last.
struct FlipBookClock {
    FlipBook book;
    float fps = 30.0f;
    bool loop = true;
    bool reverse = false;
    float position = 0.0f;  // frames into the cycle
    bool finished = false;

    void Restart(int startFrame);
    // Advances by `dt` seconds; the frame to show.
    int Advance(float dt, const engine::AnimationCurve& frameOverTime);
    int Frame() const;
};

class UvAnimation : public engine::Behaviour {
public:
    int TilesX = 4;
    int TilesY = 4;
    int Fps = 30;
    int StartFrameOffset = 0;
    bool IsLoop = true;
    bool IsReverse = false;
    bool IsBump = false;
    float StartDelay = 0.0f;
    engine::AnimationCurve FrameOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    int currentFrame() const { return m_clock.Frame(); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_running = false; }
    void Update() override;
    void OnDestroy() override;

private:
    void Show(int frame);

    FlipBookClock m_clock;
    std::shared_ptr<engine::Material> m_material;
    float m_delayLeft = 0.0f;
    bool m_running = false;
};

class ProjectorTextureAnimation : public engine::Behaviour {
public:
    int TilesX = 4;
    int TilesY = 4;
    int Fps = 30;
    engine::AnimationCurve FrameOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void OnDestroy() override { Stop(); }

private:
    FlipBookClock m_clock;
    engine::Projector* m_projector = nullptr;
    std::shared_ptr<engine::Material> m_own;
    std::shared_ptr<engine::Material> m_copy;
};

class BeamPositionSetter : public engine::Behaviour {
public:
    engine::LineRenderer* lineRenderer = nullptr;

    void Set(const engine::Vector3& start, const engine::Vector3& end);
};

// A beam from the weapon forward to what it hits, with an impact effect on the
// hit and a decal left wherever the hit point moves.
class BeamWeapon : public engine::Behaviour {
public:
    engine::GameObject* BeamPrefab = nullptr;
    engine::GameObject* MuzzleFlashPrefab = nullptr;
    engine::GameObject* ImpactEffectPrefab = nullptr;
    engine::GameObject* ImpactEffectDecalPrefab = nullptr;
    engine::GameObject* AureolePrefab = nullptr;
    bool IsUsingAureole = false;
    float InstantiateDelay = 0.0f;
    float InstantiateMuzzleFlashDelay = 0.0f;
    float ImpactDecalLifeTime = 1.0f;
    float MaxDistance = 1000.0f;
    std::uint32_t LayerMask = 0xFFFFFFFFu;

    engine::GameObject* beam() const { return m_beam.get(); }
    engine::GameObject* impact() const { return m_impact.get(); }
    engine::GameObject* decal() const { return m_decal.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> m_beam, m_muzzle, m_impact, m_decal;
    engine::Vector3 m_lastHit;
    bool m_hadHit = false;
};

class BlasterWeapon : public engine::Behaviour {
public:
    engine::GameObject* BulletPrefab = nullptr;
    bool Enabled = true;
    float BulletSpeed = 1.0f;
    float LifeTime = 2.0f;

protected:
    void Start() override;

private:
    void Fire();
};

class BlasterBullet : public engine::Behaviour {
public:
    engine::GameObject* BulletEffect = nullptr;
    engine::GameObject* ImpactEffect = nullptr;
    float Speed = 1.0f;
    float LifeTime = 2.0f;
    bool DestroyOnCollision = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> m_effect;
};

// Shakes its object about its start position for LifeTime seconds.
class Dumper : public engine::Behaviour {
public:
    engine::AnimationCurve DumpingOverTime = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float Fps = 30.0f;
    float LifeTime = 4.0f;

    void StopEffect();

protected:
    void Start() override;
    void OnDestroy() override { StopEffect(); }

private:
    engine::Routine Shake();
    engine::RoutineHandle m_routine;
};

// Flies from its spawn straight to a target point.
class ProjectileMissile : public engine::Behaviour {
public:
    float disappearAfterTime = 3.0f;
    float disappearTimer = 0.0f;
    bool isActive = false;
    engine::Vector3 direction;
    engine::Vector3 startPosition;
    float movementSpeed = 1.0f;
    engine::Vector3 targetPosition;
    float distanceToTarget = 0.0f;
    float movementValue = 0.0f;

    void Fire(const engine::Vector3& target, const engine::Vector3& spawn, const engine::Vector3& direction, float speed);
    void Explode() { isActive = false; }
    bool GetIsActive() const { return isActive; }
    void MoveWithoutTargetHit();

protected:
    void Update() override;
};

}  // namespace orvex::Assets::Scripts
