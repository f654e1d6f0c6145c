#include "shell/StageLooks.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "notes/BoxingModeHelper.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"

namespace orvex {

namespace {

engine::MeshRenderer* Mesh(engine::GameObject* parent, const std::string& name,
                           std::shared_ptr<engine::Material> material)
{
    auto* renderer = engine::GameObject::CreateChild(parent, name)->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<engine::Material> NewMaterial(const std::string& shader, const std::string& name)
{
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    return material;
}

// A look the play may not ask for: a template of its own beside the note's,
// shared by every note of the kind until a note needs its own copy.
engine::MeshRenderer* SharedLook(const std::string& name, std::shared_ptr<engine::Material> material)
{
    auto* part = engine::GameObject::CreateTemplate(name);
    part->SetActive(false);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(std::move(material));
    return renderer;
}

engine::GameObject* Effect(engine::GameObject* parent, const std::string& name)
{
    auto* effect = engine::GameObject::CreateChild(parent, name);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    effect->SetActive(false);
    return effect;
}

}  // namespace

void DressNoteLooks(engine::GameObject* noteTemplate)
{
    auto* note = noteTemplate->GetComponent<Game_Note>();
    if (!note) return;
    // One material per kind, shared by every note made from the template:
    // a new colour for the kind reaches them all at once.
    const std::string kind = noteTemplate->name();
    note->outherSphereRenderer = Mesh(noteTemplate, "Outer Sphere", NewMaterial("Orvex/Note", kind));
    auto* ring = SharedLook("Holo Ring", NewMaterial("Orvex/NoteHolo", kind + " Holo"));
    note->holoRingRenderer = ring;
    note->HoloModeRing = ring->gameObject();
    // The vanish and rainbow looks, shown by the modifiers and power-ups.
    for (auto [name, part] :
         {std::pair{"Vanish", &note->vanishObject}, std::pair{"Vanish Holo", &note->vanishHoloObject}})
        *part = SharedLook(name, NewMaterial("Orvex/NoteDissolve", kind + " Dissolve"));
    for (auto [name, part] :
         {std::pair{"Rainbow", &note->rainbowObject}, std::pair{"Rainbow Holo", &note->rainbowHoloObject}})
        *part = SharedLook(name, NewMaterial("Orvex/NoteRainbow", "Rainbow"))->gameObject();
    note->boxingSphereRenderer = SharedLook("Boxing Sphere", NewMaterial("Orvex/NoteBoxing", kind + " Boxing"));
    // Shown as the note enters the perfect window ahead of the hands. Shared
    // by the kind like the looks above: a note takes its own copy when the
    // window first signals it, so a chart's notes built ahead carry none.
    auto* signal = engine::GameObject::CreateTemplate("Perfect Signal")->AddComponent<engine::ParticleSystem>();
    signal->main.playOnAwake = false;
    signal->main.loop = false;
    note->m_perfectSignal = signal;
    // Rails of a kind share one line material too; each rail takes its own
    // copy only when its contacts start to dim it.
    if (engine::GameObject* rail = note->m_railPartTemplate) {
        auto* line = rail->GetComponent<engine::LineRenderer>();
        if (!line) line = rail->AddComponent<engine::LineRenderer>();
        line->setSharedMaterial(NewMaterial("Orvex/Rail", kind + " Rail"));
    }
}

void DressStageLooks(GameControlManager& driver, const std::array<Game_ControllIndicator*, 2>& orbs,
                     engine::GameObject* platform)
{
    // The orbs' parts the driver colours: body, ring, punch ring and neon rim.
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        Game_ControllIndicator* orb = orbs[i];
        if (!orb) continue;
        engine::GameObject* body =
            orb->m_IndicatorRenderer ? orb->m_IndicatorRenderer->gameObject() : orb->gameObject();
        auto* rim = body->AddComponent<engine::MeshRenderer>();
        rim->setSharedMaterials(
            {NewMaterial("Orvex/OrbNeonBase", "Orb Neon Base"), NewMaterial("Orvex/OrbNeon", "Orb Neon")});
        const bool left = i == 0;
        (left ? driver.m_leftIndicatorRenderer : driver.m_rightIndicatorRenderer) = orb->m_IndicatorRenderer;
        (left ? driver.m_leftIndicadorRing : driver.m_rightIndicadorRing) = orb->ringRenderer;
        (left ? driver.m_leftIndicadorRingPunch : driver.m_rightIndicadorRingPunch) = orb->boxingRingRenderer;
        (left ? driver.m_leftNeonIndicatorRender : driver.m_rightNeonIndicatorRender) = rim;
    }

    // Three platform tiles flashed on hits, the section particles and the feet marker.
    std::vector<engine::Renderer*> tiles;
    for (int i = 0; i < 3; ++i)
        tiles.push_back(
            Mesh(platform, "Platform Tile " + std::to_string(i), NewMaterial("Orvex/Platform", "Platform")));
    driver.m_platformRenderers = tiles;
    driver.ResetPlatformColors();
    auto* sparks =
        engine::GameObject::CreateChild(platform, "Special Particles")->AddComponent<engine::ParticleSystem>();
    sparks->main.playOnAwake = false;
    sparks->main.loop = false;
    driver.m_platformSpcParticles = sparks;
    auto* feet = engine::GameObject::CreateChild(platform, "Feet Marker")->AddComponent<engine::SpriteRenderer>();
    feet->color = driver.m_defaultIndicatorColorLeft;
    driver.m_feetRenderer = feet;

    // The open and close effects of special sections, hidden until a section shows them.
    auto* effects = engine::GameObject::Create("[Special Effects]");
    driver.m_Special1Open = Effect(effects, "Special Open");
    driver.m_Special2Open = Effect(effects, "Special Open 2");
    driver.m_Special1Close = Effect(effects, "Special Close");
    driver.m_Special2Close = Effect(effects, "Special Close 2");
    driver.m_Special1OpenSpin = Effect(effects, "Special Open Spin");
    driver.m_Special2OpenSpin = Effect(effects, "Special Open Spin 2");
    driver.m_Special1CloseSpin = Effect(effects, "Special Close Spin");
    driver.m_Special2CloseSpin = Effect(effects, "Special Close Spin 2");
    driver.m_SpecialOpenRenderer1 = Mesh(effects, "Open Glow 1", NewMaterial("Orvex/SpecialGlow", "Open Glow"));
    driver.m_SpecialOpenRenderer2 = Mesh(effects, "Open Glow 2", NewMaterial("Orvex/SpecialGlow", "Open Glow"));
    driver.m_SpecialCloseRenderer1 = Mesh(effects, "Close Glow 1", NewMaterial("Orvex/SpecialGlow", "Close Glow"));
    driver.m_SpecialCloseRenderer2 = Mesh(effects, "Close Glow 2", NewMaterial("Orvex/SpecialGlow", "Close Glow"));

    // The force gauges, one per hand; the set-up hides them outside force play.
    auto* gauges = engine::GameObject::Create("[Force Gauges]");
    gauges->transform()->SetPosition(engine::Vector3(0, 1.0f, 1.2f));
    auto* helper = gauges->AddComponent<BoxingModeHelper>();
    for (auto [name, fill, mask] : {std::tuple{"Left", &helper->leftFillRenderer, &helper->leftMaskScaler},
                                    std::tuple{"Right", &helper->rightFillRenderer, &helper->rightMaskScaler}}) {
        auto* maskObject = engine::GameObject::CreateChild(gauges, std::string(name) + " Mask");
        *mask = maskObject->transform();
        *fill = engine::GameObject::CreateChild(maskObject, std::string(name) + " Fill")
                    ->AddComponent<engine::SpriteRenderer>();
    }
}

}  // namespace orvex
