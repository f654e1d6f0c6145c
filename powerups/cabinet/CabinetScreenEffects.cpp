/*
 * Drives the timed visuals of the cabinet's screen: a steady spin, a dissolve-in and a delayed
 * panel. The dissolve and the panel each run as a routine started on enable and stopped on
 * disable, so every showing begins from its first step. While the dissolve runs, the object spins
 * and its collider is off; once whole, it stops spinning and can be touched.
 */
#include "powerups/cabinet/CabinetScreenEffects.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"

namespace orvex::Cabinet {

void CabinetAutoRotator::Update() { transform()->Rotate(axis, degreesPerSecond * engine::Time::deltaTime()); }

// ---- dissolver

void CabinetDissolver::Awake()
{
    // The authored colour is kept as the base, so SetThreshold scales the brightness from it each
    // time instead of dimming an already dimmed glow.
    if (engine::SpriteRenderer* g = glow.get()) engine::Color::RGBToHSV(g->color, defaultH, defaultS, defaultV);
    if (!myCollider) myCollider = GetComponent<engine::Collider>();
    if (engine::Collider* c = myCollider.get()) c->SetEnabled(false);
}

void CabinetDissolver::SetThreshold(float x)
{
    threshold = x;
    if (engine::SpriteMask* m = mask.get()) m->alphaCutoff = x;
    if (engine::SpriteRenderer* g = glow.get()) g->color = engine::Color::HSVToRGB(defaultH, defaultS, defaultV * x);
}

void CabinetDissolver::SetTouchable(bool on, bool rotating)
{
    if (engine::Collider* c = myCollider.get()) c->SetEnabled(on);
    if (CabinetAutoRotator* r = autoRotator.get()) r->SetEnabled(rotating);
}

void CabinetDissolver::OnEnable()
{
    if (!gameObject()->activeInHierarchy()) return;
    SetThreshold(0.0f);
    SetTouchable(false, true);
    StartCoroutine(Dissolve());
}

engine::Routine CabinetDissolver::Dissolve()
{
    co_await engine::NextFrame{};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float x = elapsed / duration;
        // Squared for a slow start: halfway through the duration the threshold is only 0.25.
        SetThreshold(x * x);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends without ever setting the full value, so it is set here before touch is
    // allowed.
    SetThreshold(1.0f);
    SetTouchable(true, false);
}

void CabinetDissolver::OnDisable()
{
    StopAllCoroutines();
    SetThreshold(0.0f);
    SetTouchable(false, false);
}

// ---- how to play

void CabinetHowToPlay::Show()
{
    if (engine::GameObject* w = visibilityWrap.get()) w->SetActive(true);
}

void CabinetHowToPlay::Hide()
{
    if (engine::GameObject* w = visibilityWrap.get()) w->SetActive(false);
}

void CabinetHowToPlay::OnEnable()
{
    StopCoroutine(routine);
    routine = StartCoroutine(Cycle());
}

engine::Routine CabinetHowToPlay::Cycle()
{
    // The cycle runs once per enable: after the panel hides again, it stays hidden until the next
    // enable.
    float wait = hiddenTime;
    while (wait > 0.0f) {
        co_await engine::NextFrame{};
        wait -= engine::Time::deltaTime();
    }
    Show();
    wait = shownTime;
    while (wait > 0.0f) {
        co_await engine::NextFrame{};
        wait -= engine::Time::deltaTime();
    }
    Hide();
}

void CabinetHowToPlay::OnDisable()
{
    // A routine stopped while the panel is shown never reaches its own Hide, so the panel is
    // hidden here.
    Hide();
    StopCoroutine(routine);
}

}  // namespace orvex::Cabinet

ENGINE_COMPONENT(orvex::Cabinet::CabinetAutoRotator);
ENGINE_COMPONENT(orvex::Cabinet::CabinetDissolver);
ENGINE_COMPONENT(orvex::Cabinet::CabinetHowToPlay);
