/*
 * Makes a material's wave and a set of sprites pulse back and forth without end. Start puts them
 * at their low end and gives each sprite its own speed; FixedUpdate then moves every value towards
 * its current goal and turns it round on arrival. The wave and the sprites run independently, and
 * either may be absent.
 */
#include "stages/lighting/ControlLightMystic.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace orvex {

void ControlLightMystic::Start()
{
    if (myMaterial) {
        myMaterial->SetFloat("_Pitch", 0.45f);
        myMaterial->SetFloat("_OffsetX", 10.0f);
        myMaterial->SetFloat("_OffsetY", 10.0f);
        myMaterial->SetFloat("_DistanceX", 0.015f);
        myMaterial->SetFloat("_DistanceY", 0.015f);
        myMaterial->SetFloat("_WaveTimeX", 0.0f);
        myMaterial->SetFloat("_WaveTimeY", 0.0f);
    }
    const size_t n = mySpriteRenderer.size();
    // FixedUpdate indexes these arrays by sprite, so the sprite list must not grow after Start.
    toMinAlpha.assign(n, false);
    toMaxAlpha.assign(n, true);
    speedInterpolateArray.resize(n);
    for (size_t k = 0; k < n; ++k) {
        // Speeds spread from two thirds to four thirds of the setting, so 0.3 gives 0.2 to 0.4 and
        // the sprites drift out of step.
        speedInterpolateArray[k] =
            engine::Random::Range(speedInterpolateAlpha * 2.0f / 3.0f, speedInterpolateAlpha * 4.0f / 3.0f);
        if (engine::SpriteRenderer* sprite = mySpriteRenderer[k]) sprite->color.a = 0.0f;
    }
}

void ControlLightMystic::FixedUpdate()
{
    const float dt = engine::Time::deltaTime();
    if (myMaterial) {
        const float target = toMax ? 6.0f : 0.0f;
        // MoveTowards stops exactly at its target, so the tests below do see 6 and 0. At a speed
        // of 2 per second, one way takes 3 seconds.
        actualWawe = engine::Mathf::MoveTowards(actualWawe, target, speedWawe * dt);
        if (actualWawe >= 6.0f) {
            toMax = false;
            toMin = true;
        } else if (actualWawe <= 0.0f) {
            toMax = true;
            toMin = false;
        }
        myMaterial->SetFloat("_WaveTimeX", actualWawe);
    }
    for (size_t k = 0; k < mySpriteRenderer.size(); ++k) {
        engine::SpriteRenderer* sprite = mySpriteRenderer[k];
        if (!sprite) continue;
        colorLocal = sprite->color;
        const float target = toMaxAlpha[k] ? 1.0f : 0.0f;
        // Just the alpha moves; the sprite keeps its red, green and blue.
        colorLocal.a = engine::Mathf::MoveTowards(colorLocal.a, target, speedInterpolateArray[k] * dt);
        if (colorLocal.a >= 1.0f) {
            toMaxAlpha[k] = false;
            toMinAlpha[k] = true;
        } else if (colorLocal.a <= 0.0f) {
            toMaxAlpha[k] = true;
            toMinAlpha[k] = false;
        }
        sprite->color = colorLocal;
    }
    i = static_cast<int>(mySpriteRenderer.size());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ControlLightMystic);
