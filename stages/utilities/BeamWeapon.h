#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex::Assets::Scripts {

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

}  // namespace orvex::Assets::Scripts
