// The looks a note takes from the play's modifiers and from power-ups: the
// holo ring, the vanish dissolve, the rainbow, the size changes and the
// z-warp stretch.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentSearch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/PlayDriverView.h"
#include "state/Game_InfoProvider.h"
#include "state/PlaySpeed.h"
#include "state/PowerupRules.h"

namespace orvex {

namespace {

void SetActive(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

void Enable(engine::Behaviour* behaviour, bool on)
{
    if (behaviour) behaviour->SetEnabled(on);
}

engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A note copied from its template still points at the template's parts (raw
// pointers are not moved by the copy): it takes its own part of that name,
// the first one in hierarchy order. `tree` is the note's tree, collected once
// for all its parts.
template <class T>
void TakeOwn(T*& part, engine::Transform* root, const std::vector<engine::GameObject*>& tree)
{
    if (!part) return;
    engine::Transform* at = part->transform();
    if (!at || at == root || at->IsChildOf(root)) return;
    part = nullptr;
    const std::string& name = at->gameObject()->name();
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (engine::Transform* own = root->Find(name)) part = own->gameObject();
    } else {
        for (engine::GameObject* object : tree) {
            if (object->name() != name) continue;
            if (T* candidate = engine::search::GetComponent<T>(*object)) {
                part = candidate;
                return;
            }
        }
    }
}

// A copy of the renderer's own material, coloured for the dissolve.
std::shared_ptr<engine::Material> DissolveCopy(engine::Renderer* renderer, const engine::Color& c)
{
    if (!renderer || !renderer->sharedMaterial()) return nullptr;
    auto copy = std::make_shared<engine::Material>(*renderer->sharedMaterial());
    for (const char* property : {"_Color", "_EmissionColor", "_DisLineColor", "_DisLineColorEx"})
        copy->SetColor(property, c);
    copy->SetFloat("_DisAmount", -0.5f);
    renderer->setMaterial(copy);
    return copy;
}

}  // namespace

void Game_Note::TakeOwnLookParts()
{
    engine::Transform* root = transform();
    std::vector<engine::GameObject*> tree;
    engine::search::CollectTree(gameObject(), tree);
    TakeOwn(outherSphereRenderer, root, tree);
    TakeOwn(holoRingRenderer, root, tree);
    TakeOwn(boxingSphereRenderer, root, tree);
    TakeOwn(HoloModeRing, root, tree);
    TakeOwn(m_directionObject, root, tree);
    TakeOwn(autoRotScript, root, tree);
    TakeOwn(LODObject, root, tree);
    TakeOwn(miniSphere, root, tree);
    TakeOwn(vanishObject, root, tree);
    TakeOwn(vanishHoloObject, root, tree);
    TakeOwn(miniSphereVanish, root, tree);
    TakeOwn(rainbowObject, root, tree);
    TakeOwn(rainbowHoloObject, root, tree);
    TakeOwn(miniSphereRainbow, root, tree);
    TakeOwn(lineMaterialAnimationController, root, tree);
    TakeOwn(m_perfectSignal, root, tree);
}

bool Game_Note::HoloLook() const
{
    return gameManager && gameManager->hasStateObject() && !gameManager->IsExperienceStage() &&
           gameManager->inputs().modifiers.HoloMode;
}

bool Game_Note::RainbowLook() const
{
    return gameManager && gameManager->hasStateObject() && !gameManager->IsExperienceStage() &&
           gameManager->inputs().modifiers.RainbowMode;
}

void Game_Note::SetUpHoloLook()
{
    if (!HoloModeRing) return;
    if (holoRingRenderer && holoRingRenderer->sharedMaterial()) {
        holoRingRenderer->sharedMaterial()->SetColor("_Color", NoteColor);
        holoRingRenderer->sharedMaterial()->SetColor("_EmissionColor", NoteColor);
    }
    if (HoloLook()) {
        if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
        Enable(autoRotScript, false);
        HoloModeRing->SetActive(true);
        SetActive(LODObject, false);
    } else {
        HoloModeRing->SetActive(false);
    }
}

void Game_Note::ChooseLook()
{
    if (!gameManager) return;
    visionModifierTarget = -1;
    if (!gameManager->IsExperienceStage()) {
        const bool rainbow = RainbowLook();
        const bool vanish = Game_InfoProvider::VanishMode > 0;
        if (IsRail() && (rainbow || vanish)) Enable(lineMaterialAnimationController, false);
        // Both on: each note draws its look, half and half.
        if (rainbow && vanish) {
            if (engine::Random::Range(0, 10) > 4) SetUpVanishLook();
            else visionModifierTarget = 0;
        } else if (rainbow) {
            visionModifierTarget = 0;
        } else if (vanish) {
            SetUpVanishLook();
        }
    }
    // A faster track starts the looks further away and dissolves faster.
    const float factor = gameManager->SpeedLevel() / PlaySpeed::BASE_SPEED;
    speedVanish = Game_InfoProvider::VanishModSpeed() * factor;
    distanceVanish = Game_InfoProvider::VanishModDistance() * factor;
}

void Game_Note::SetUpVanishLook()
{
    visionModifierTarget = 1;
    engine::Renderer* body = nullptr;
    if (HoloLook()) {
        SetActive(HoloModeRing, false);
        SetActive(miniSphere, false);
        body = vanishHoloObject;
    } else {
        if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
        body = vanishObject;
    }
    // Each note dissolves on its own: its own copies of the materials.
    SetActive(ObjectOf(body), true);
    vanishMaterialTween = DissolveCopy(body, NoteColor);
    if (IsRail()) {
        SetActive(ObjectOf(miniSphereVanish), true);
        vanishMaterialRail = DissolveCopy(m_line ? m_line->lrComp() : nullptr, NoteColor);
    }
    SetActive(LODObject, false);
}

void Game_Note::FixedUpdate()
{
    if (!gameManager || !noteIsActive || hostingPowerup || !gameManager->headset) return;
    const float distance = engine::Vector3::Distance(transform()->position(), gameManager->headset->position());
    if (distance > distanceVanish) return;
    if (visionModifierTarget == 1 && Game_InfoProvider::VanishMode > 0 && !InVanish) {
        currentDissolveAmount = std::min(targetDissolveAmount,
                                         currentDissolveAmount + engine::Time::fixedDeltaTime() * speedVanish);
        if (vanishMaterialTween) vanishMaterialTween->SetFloat("_DisAmount", currentDissolveAmount);
        if (vanishMaterialRail) vanishMaterialRail->SetFloat("_DisAmount", currentDissolveAmount);
        if (currentDissolveAmount >= targetDissolveAmount) InVanish = true;
    } else if (visionModifierTarget == 0 && RainbowLook() && !InRainbow) {
        InRainbow = true;
        if (HoloLook()) {
            SetActive(HoloModeRing, false);
            SetActive(rainbowHoloObject, true);
            if (IsRail()) SetActive(miniSphereRainbow, true);
        } else {
            if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
            SetActive(LODObject, false);
            SetActive(rainbowObject, true);
        }
        if (IsRail() && rainbowMaterial && m_line && m_line->lrComp()) m_line->lrComp()->setSharedMaterial(rainbowMaterial);
    }
}

// ---------------------------------------------------------------- power-up looks

void Game_Note::ActivatePrismaticPowerup()
{
    const bool railAnimates = PowerupRules::baseRainbowMode;
    if (IsRail()) Enable(lineMaterialAnimationController, railAnimates);
    visionModifierTarget = railAnimates ? -1 : 0;
}

void Game_Note::ActivateVanishPowerup()
{
    SetUpVanishLook();
    if (IsRail()) Enable(lineMaterialAnimationController, false);
    const float f = PowerupRules::vanishDistance == 0 ? 1 : PowerupRules::vanishDistance;
    distanceVanish = PowerupRules::BaseVanishMode ? distanceVanish + distanceVanish * f : distanceVanish * f;
}

void Game_Note::ShowRailHoloLook()
{
    if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
    if (holoRingRenderer && holoRingRenderer->sharedMaterial()) {
        holoRingRenderer->sharedMaterial()->SetColor("_Color", NoteColor);
        holoRingRenderer->sharedMaterial()->SetColor("_EmissionColor", NoteColor);
    }
    Enable(autoRotScript, false);
    SetActive(HoloModeRing, true);
    SetActive(LODObject, false);
}

// A rail keeps its size under the size power-ups and shows the holo ring instead.
void Game_Note::ActivateSmolPowerup()
{
    if (IsRail()) return ShowRailHoloLook();
    cumulativeContainerScale = cumulativeContainerScale * PowerupRules::smolScale;
    ResetScaleToCumulative();
}

void Game_Note::ActivateEnbiggenPowerup()
{
    if (IsRail()) return ShowRailHoloLook();
    cumulativeContainerScale = cumulativeContainerScale * PowerupRules::enbiggenScale;
    ResetScaleToCumulative();
}

void Game_Note::ScaleContainerZ(float scale) { transform()->SetLocalScale(engine::Vector3(1, 1, scale)); }

void Game_Note::ResetScaleToCumulative()
{
    if (m_wrapContainer) m_wrapContainer->transform()->SetLocalScale(cumulativeContainerScale);
}

void Game_Note::HideLooksForPowerup()
{
    for (engine::GameObject* look : {rainbowObject, rainbowHoloObject, miniSphere, ObjectOf(miniSphereVanish),
                                     miniSphereRainbow, HoloModeRing, ObjectOf(vanishObject), ObjectOf(vanishHoloObject),
                                     LODObject, ObjectOf(boxingSphereRenderer)})
        SetActive(look, false);
    if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
    Enable(autoRotScript, true);
}

}  // namespace orvex
