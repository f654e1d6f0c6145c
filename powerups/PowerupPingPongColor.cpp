/*
 * Steps a colour towards one of two ends on each fixed update and writes it to the materials while
 * pulsing is active. On arrival a coroutine waits, then swaps the target for the other end. The
 * shield trigger here just passes a touch on to the effects.
 */
#include "powerups/PowerupPingPongColor.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "powerups/PowerupEffects.h"

#include <cmath>

namespace orvex {

namespace {

// Lands exactly on the target once it is within one step, which the equality test in FixedUpdate
// relies on: from 0 to 1 by 0.4 gives 0.4, 0.8, 1.
float Towards(float current, float target, float step)
{
    if (std::abs(target - current) <= step) return target;
    return current + (target > current ? step : -step);
}

engine::Routine FlipAfter(PowerupPingPongColor* p)
{
    // Stops FixedUpdate from starting another flip on each step spent at the end colour.
    p->waiting = true;
    co_await engine::WaitForSeconds{p->waitNextColor};
    p->targetColor = p->targetColor == p->maxColor ? p->minColor : p->maxColor;
    p->waiting = false;
}

engine::Routine StopAfter(PowerupPingPongColor* p)
{
    co_await engine::WaitForSeconds{1.0f};
    p->active = false;
}

}  // namespace

void PowerupPingPongColor::Awake()
{
    currentColor = minColor;
    targetColor = maxColor;
}

void PowerupPingPongColor::ActivatePingPong(bool keep)
{
    if (keep)
        active = true;
    else
        StartCoroutine(StopAfter(this));
}

void PowerupPingPongColor::FixedUpdate()
{
    if (!active) return;
    const float step = engine::Time::deltaTime() * speedInterpolate;
    currentColor.r = Towards(currentColor.r, targetColor.r, step);
    currentColor.g = Towards(currentColor.g, targetColor.g, step);
    currentColor.b = Towards(currentColor.b, targetColor.b, step);
    // Alpha is neither moved nor compared; it stays as minColor gave it.
    const bool there =
        currentColor.r == targetColor.r && currentColor.g == targetColor.g && currentColor.b == targetColor.b;
    if (there && !waiting) StartCoroutine(FlipAfter(this));
    for (const auto& material : materials)
        if (material) material->SetColor("_TintColor", currentColor);
}

void PowerupActivateShield::OnTriggerEnter(engine::Collider&)
{
    if (effects) effects->ActivateShield();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PowerupActivateShield);
ENGINE_COMPONENT(orvex::PowerupPingPongColor);
ENGINE_COMPONENT(orvex::PowerupPlatformCollision);
