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
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"
#include "state/PlaySpeed.h"
#include "state/PowerupRules.h"

namespace orvex {

namespace {

engine::GameObject* ObjectOf(engine::GameObject* object) { return object; }
engine::GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A look part that the notes of a kind share until one needs its own: a
// template of its own, apart from the note's template, so the thousands of
// notes of a chart do not each carry every look a play might ask for.
bool IsSharedPart(const engine::GameObject* object)
{
    return object && object->isTemplate() && !object->transform()->parent();
}

// Every look part a note names, in one place for taking and copying them.
template <class F>
void ForEachLookPart(Game_Note& n, F&& visit)
{
    visit(n.outherSphereRenderer);
    visit(n.holoRingRenderer);
    visit(n.boxingSphereRenderer);
    visit(n.HoloModeRing);
    visit(n.m_directionObject);
    visit(n.autoRotScript);
    visit(n.LODObject);
    visit(n.miniSphere);
    visit(n.vanishObject);
    visit(n.vanishHoloObject);
    visit(n.miniSphereVanish);
    visit(n.rainbowObject);
    visit(n.rainbowHoloObject);
    visit(n.miniSphereRainbow);
    visit(n.lineMaterialAnimationController);
    visit(n.m_perfectSignal);
}

// A note copied from its template still points at the template's parts (raw
// pointers are not moved by the copy): it takes its own part of that name,
// the first one in hierarchy order. A shared part it has no copy of yet stays
// named as it is. `tree` is the note's tree, collected once for all its parts.
template <class T>
void TakeOwn(T*& part, engine::Transform* root, const std::vector<engine::GameObject*>& tree)
{
    if (!part) return;
    engine::Transform* at = part->transform();
    if (!at || at == root || at->IsChildOf(root)) return;
    T* const shared = IsSharedPart(at->gameObject()) ? part : nullptr;
    part = nullptr;
    const std::string& name = at->gameObject()->name();
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (engine::Transform* own = root->Find(name)) part = own->gameObject();
    } else {
        for (engine::GameObject* object : tree) {
            if (object->name() != name) continue;
            if (T* candidate = engine::search::GetComponent<T>(*object)) {
                part = candidate;
                break;
            }
        }
    }
    if (!part) part = shared;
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
    ForEachLookPart(*this, [&](auto*& part) { TakeOwn(part, root, tree); });
}

engine::GameObject* Game_Note::OwnLookPart(engine::GameObject* part)
{
    if (!IsSharedPart(part)) return part;
    engine::GameObject* copy = engine::Object::Instantiate(part, transform());
    copy->SetName(part->name());
    ForEachLookPart(*this, [&](auto*& field) {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        if (ObjectOf(field) != part) return;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            field = copy;
        else
            field = engine::search::GetComponent<T>(*copy);
    });
    return copy;
}

void Game_Note::ShowLookPart(engine::GameObject* part)
{
    if (part) OwnLookPart(part)->SetActive(true);
}

void Game_Note::HideLookPart(engine::GameObject* part)
{
    // A shared part is hidden already: no copy is needed to keep it so.
    if (!part || (IsSharedPart(part) && !part->activeSelf())) return;
    OwnLookPart(part)->SetActive(false);
}

void Game_Note::EnableLookPart(engine::Behaviour*& part, bool on)
{
    if (!part || (IsSharedPart(part->gameObject()) && part->enabled() == on)) return;
    OwnLookPart(part->gameObject());
    if (part) part->SetEnabled(on);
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
        EnableLookPart(autoRotScript, false);
        ShowLookPart(HoloModeRing);
        HideLookPart(LODObject);
    } else {
        HideLookPart(HoloModeRing);
    }
}

void Game_Note::ChooseLook()
{
    if (!gameManager) return;
    visionModifierTarget = -1;
    if (!gameManager->IsExperienceStage()) {
        const bool rainbow = RainbowLook();
        const bool vanish = InfoProviderStatics::VanishMode > 0;
        if (IsRail() && (rainbow || vanish)) EnableLookPart(lineMaterialAnimationController, false);
        // Both on: each note draws its look, half and half.
        if (rainbow && vanish) {
            if (engine::Random::Range(0, 10) > 4)
                SetUpVanishLook();
            else
                visionModifierTarget = 0;
        } else if (rainbow) {
            visionModifierTarget = 0;
        } else if (vanish) {
            SetUpVanishLook();
        }
    }
    // A faster track starts the looks further away and dissolves faster.
    const float factor = gameManager->SpeedLevel() / PlaySpeed::BASE_SPEED;
    speedVanish = ModifierSelection::VanishModSpeed() * factor;
    distanceVanish = ModifierSelection::VanishModDistance() * factor;
}

void Game_Note::SetUpVanishLook()
{
    visionModifierTarget = 1;
    engine::Renderer** body = nullptr;
    if (HoloLook()) {
        HideLookPart(HoloModeRing);
        HideLookPart(miniSphere);
        body = &vanishHoloObject;
    } else {
        if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
        body = &vanishObject;
    }
    // Each note dissolves on its own: its own copies of the parts and materials.
    ShowLookPart(ObjectOf(*body));
    vanishMaterialTween = DissolveCopy(*body, NoteColor);
    if (IsRail()) {
        ShowLookPart(ObjectOf(miniSphereVanish));
        vanishMaterialRail = DissolveCopy(m_line ? m_line->lrComp() : nullptr, NoteColor);
    }
    HideLookPart(LODObject);
}

void Game_Note::FixedUpdate()
{
    if (!gameManager || !noteIsActive || hostingPowerup || !gameManager->headset) return;
    const float distance = engine::Vector3::Distance(transform()->position(), gameManager->headset->position());
    if (distance > distanceVanish) return;
    if (visionModifierTarget == 1 && InfoProviderStatics::VanishMode > 0 && !InVanish) {
        currentDissolveAmount =
            std::min(targetDissolveAmount, currentDissolveAmount + engine::Time::fixedDeltaTime() * speedVanish);
        if (vanishMaterialTween) vanishMaterialTween->SetFloat("_DisAmount", currentDissolveAmount);
        if (vanishMaterialRail) vanishMaterialRail->SetFloat("_DisAmount", currentDissolveAmount);
        if (currentDissolveAmount >= targetDissolveAmount) InVanish = true;
    } else if (visionModifierTarget == 0 && RainbowLook() && !InRainbow) {
        InRainbow = true;
        if (HoloLook()) {
            HideLookPart(HoloModeRing);
            ShowLookPart(rainbowHoloObject);
            if (IsRail()) ShowLookPart(miniSphereRainbow);
        } else {
            if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
            HideLookPart(LODObject);
            ShowLookPart(rainbowObject);
        }
        if (IsRail() && rainbowMaterial && m_line && m_line->lrComp())
            m_line->lrComp()->setSharedMaterial(rainbowMaterial);
    }
}

// ---------------------------------------------------------------- power-up looks

void Game_Note::ActivatePrismaticPowerup()
{
    const bool railAnimates = PowerupRules::baseRainbowMode;
    if (IsRail()) EnableLookPart(lineMaterialAnimationController, railAnimates);
    visionModifierTarget = railAnimates ? -1 : 0;
}

void Game_Note::ActivateVanishPowerup()
{
    SetUpVanishLook();
    if (IsRail()) EnableLookPart(lineMaterialAnimationController, false);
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
    EnableLookPart(autoRotScript, false);
    ShowLookPart(HoloModeRing);
    HideLookPart(LODObject);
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
    for (engine::GameObject* look :
         {rainbowObject, rainbowHoloObject, miniSphere, ObjectOf(miniSphereVanish), miniSphereRainbow, HoloModeRing,
          ObjectOf(vanishObject), ObjectOf(vanishHoloObject), LODObject, ObjectOf(boxingSphereRenderer)})
        HideLookPart(look);
    if (outherSphereRenderer) outherSphereRenderer->SetEnabled(false);
    EnableLookPart(autoRotScript, true);
}

}  // namespace orvex
