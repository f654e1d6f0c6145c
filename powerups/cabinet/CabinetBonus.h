#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "powerups/cabinet/CabinetPool.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace orvex::Cabinet {

class CabinetBonusManager;
class CabinetManager;
class CabinetScoreUI;

// What a killed enemy leaves: drifts slowly to the ship, brightens over five
// seconds and vanishes; the ship collects it for one more multiplier.
class CabinetBonus : public engine::Behaviour {
public:
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::SpriteRenderer> glow;
    engine::Color color = engine::Color::white;
    float alpha = 0.0f;
    CabinetManager* cabinetManager = nullptr;
    CabinetBonusManager* bonusManager = nullptr;
    float speed = 0.5f;
    float despawnTime = 5.0f;
    float defaultH = 1.0f, defaultS = 1.0f, defaultV = 1.0f;
    bool alive = false;

    float Speed() const { return speed; }
    bool Alive() const { return alive; }

    void Spawn(const engine::Vector3& worldPos);
    void MoveIt(const engine::Vector3& towardPlayer);
    void Kill();
    void GameOver() { Kill(); }
    void SetManagers(CabinetManager* cabinet, CabinetBonusManager* bonuses)
    {
        cabinetManager = cabinet;
        bonusManager = bonuses;
    }

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    engine::Routine Fade();
};

class CabinetBonusPool : public CabinetPool<CabinetBonus> {
public:
    CabinetBonus* bonusPrefab = nullptr;
    CabinetBonusManager* bonusManager = nullptr;
    int bonusCount = 250;

protected:
    CabinetBonus* Prefab() const override { return bonusPrefab; }
    int Target() const override { return bonusCount; }
    void Registered(CabinetBonus* bonus) override;
};

// Keeps the live bonuses moving towards the ship. The end of a run leaves
// them be: they finish their fade and can be collected in the next run.
class CabinetBonusManager : public engine::Behaviour {
public:
    CabinetManager* cabinetManager = nullptr;
    CabinetBonusPool* bonusPool = nullptr;
    CabinetScoreUI* scoreUI = nullptr;
    engine::Transform* playerTransform = nullptr;
    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr sfxCollect;
    std::vector<CabinetBonus*> boni;
    std::unordered_map<int, CabinetBonus*> bonusCacheByColliderID;

    // Skipped while every bonus is in use.
    void SpawnBonus(const engine::Vector3& worldPos);
    void AddMultiplier();
    void GameOver();
    void CacheBonusByColliderID(int id, CabinetBonus* bonus);
    CabinetBonus* GetBonusByColliderID(int id) const;

protected:
    void Update() override;
};

}  // namespace orvex::Cabinet
