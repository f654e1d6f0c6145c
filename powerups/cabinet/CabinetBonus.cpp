/*
 * Runs the collectable bonuses: each appears near a given point, moves toward the ship and
 * vanishes when touched or when its time is up. SpawnBonus takes one from the pool and adds it to
 * boni, which Update walks to steer the bonuses. Both endings go through Kill, but only the ship's
 * touch raises the multiplier, through the manager and the score UI.
 */
#include "powerups/cabinet/CabinetBonus.h"

#include <exception>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "powerups/cabinet/CabinetSound.h"

namespace orvex::Cabinet {

// ---- bonus

void CabinetBonus::Awake()
{
    // Fade scales brightness and saturation separately, so the colour is split once here.
    engine::Color::RGBToHSV(color, defaultH, defaultS, defaultV);
    gameObject()->SetActive(false);
}

void CabinetBonus::Spawn(const engine::Vector3& worldPos)
{
    engine::Transform* t = transform();
    t->SetPosition(worldPos);
    const float dx = engine::Random::Range(0.0f, 0.1f);
    const float dy = engine::Random::Range(0.0f, 0.1f);
    // The shift of up to 0.1 per axis is in local units, added after the world position is set.
    t->SetLocalPosition(t->localPosition() + engine::Vector3(dx, dy, 0.0f));
    alive = true;
    gameObject()->SetActive(true);
    StartCoroutine(Fade());
}

// Despite its name this brightens the bonus: alpha climbs from 0 to 1 and scales the colour's
// value, not its transparency. Halfway through, the sprite has 0.5 of its full value and the glow
// 0.5 * 0.4 = 0.2. A despawnTime of 0 skips the loop, and with it the division, and kills at once.
engine::Routine CabinetBonus::Fade()
{
    float elapsed = 0.0f;
    while (elapsed < despawnTime) {
        alpha = elapsed / despawnTime;
        if (engine::SpriteRenderer* s = sprite.get())
            s->color = engine::Color::HSVToRGB(defaultH, defaultS, alpha * defaultV);
        if (engine::SpriteRenderer* g = glow.get())
            g->color = engine::Color::HSVToRGB(defaultH, 2.0f * defaultS, defaultV * alpha * 0.4f);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    Kill();
}

void CabinetBonus::MoveIt(const engine::Vector3& towardPlayer)
{
    transform()->SetLocalPosition(transform()->localPosition() + towardPlayer * speed * engine::Time::deltaTime());
}

void CabinetBonus::Kill()
{
    StopAllCoroutines();
    alive = false;
    gameObject()->SetActive(false);
}

void CabinetBonus::OnTriggerEnter(engine::Collider& other)
{
    // The alive check lets a bonus count once, even if another contact is reported after Kill.
    if (!alive || !other.gameObject()->CompareTag("Player")) return;
    if (bonusManager) bonusManager->AddMultiplier();
    Kill();
}

void CabinetBonusPool::Registered(CabinetBonus* bonus)
{
    // The key is the game object's instance ID, not the collider's, so lookups must pass that same
    // ID.
    if (bonusManager) bonusManager->CacheBonusByColliderID(bonus->gameObject()->GetInstanceID(), bonus);
}

// ---- manager

void CabinetBonusManager::SpawnBonus(const engine::Vector3& worldPos)
{
    // No bonus appears when the pool is missing or empty.
    if (!bonusPool || bonusPool->Count() <= 0) return;
    CabinetBonus* bonus = bonusPool->GetNext();
    bonus->Spawn(worldPos);
    bonus->SetManagers(cabinetManager, this);
    boni.push_back(bonus);
}

void CabinetBonusManager::AddMultiplier()
{
    PlayEffect(sfx, sfxCollect);
    if (scoreUI) scoreUI->GetMultiplier(1);
}

void CabinetBonusManager::GameOver()
{
    StopAllCoroutines();
    StartCoroutine(ClearLive(&boni, bonusPool));
}

void CabinetBonusManager::Update()
{
    const engine::Vector3 ship = playerTransform ? playerTransform->localPosition() : engine::Vector3::zero;
    WalkLive(boni, bonusPool, [&ship](CabinetBonus* bonus) {
        // Both positions are local, so the ship and the bonuses need the same parent space. The
        // vector is normalised to keep speed independent of distance: a ship at (3, 4, 0) seen
        // from the origin gives (0.6, 0.8, 0).
        bonus->MoveIt((ship - bonus->transform()->localPosition()).normalized());
    });
}

void CabinetBonusManager::CacheBonusByColliderID(int id, CabinetBonus* bonus)
{
    try {
        // An ID already present keeps its first bonus.
        bonusCacheByColliderID.try_emplace(id, bonus);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

CabinetBonus* CabinetBonusManager::GetBonusByColliderID(int id) const
{
    try {
        auto it = bonusCacheByColliderID.find(id);
        return it == bonusCacheByColliderID.end() ? nullptr : it->second;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetBonus);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBonusManager);
ENGINE_COMPONENT(orvex::Cabinet::CabinetBonusPool);
