/*
 * Shows the remaining life by scaling two masks along x and blinks the fills when life runs low.
 * The static calls act on the instance that Awake registers. SetScalePercent is the main path: it
 * stores the percents, starts or stops the blink, then has RefreshScalers write the scales.
 */
#include "notes/LifeBarHelper.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace orvex {

void LifeBarHelper::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    TakeScales();
}

// The scene may link the scalers after creation: their scales are taken the first time they are there.
void LifeBarHelper::TakeScales()
{
    // Of the scales taken here only y and z last, since RefreshScalers replaces x with the life
    // share.
    if (m_scalesTaken || (!leftMaskScaler && !rightMaskScaler)) return;
    m_scalesTaken = true;
    if (leftMaskScaler) leftScale = leftMaskScaler->localScale();
    if (rightMaskScaler) rightScale = rightMaskScaler->localScale();
}

void LifeBarHelper::OnDestroy()
{
    // The blink loops without end and writes to the renderer, so it is ended here by its target.
    if (leftFillRenderer) engine::Tweens::Kill(leftFillRenderer);
    if (rightFillRenderer) engine::Tweens::Kill(rightFillRenderer);
    if (s_instance == this) s_instance = nullptr;
}

// Takes the used-up share: 0.7 leaves a life of 0.3, which scales the masks to 0.3 and blinks. A
// share above 1 gives a negative life, shown as 0.
void LifeBarHelper::SetScalePercent(float percent)
{
    if (!s_instance) return;
    const float life = 1.0f - percent;
    s_instance->leftPercent = s_instance->rightPercent = std::clamp(life, 0.0f, 1.0f);
    if (life <= 0.5f)
        DoBlink();
    else
        s_instance->ClearBlink();
    RefreshScalers();
}

void LifeBarHelper::RefreshScalers()
{
    if (!s_instance) return;
    LifeBarHelper& bar = *s_instance;
    bar.TakeScales();
    bar.leftScale.x = bar.leftPercent;
    bar.rightScale.x = bar.rightPercent;
    if (bar.leftMaskScaler) bar.leftMaskScaler->SetLocalScale(bar.leftScale);
    if (bar.rightMaskScaler) bar.rightMaskScaler->SetLocalScale(bar.rightScale);
}

void LifeBarHelper::DoBlink()
{
    // Each update at or below half life comes through here; the flag keeps a second endless tween
    // from stacking on the first.
    if (!s_instance || s_instance->animating) return;
    LifeBarHelper& bar = *s_instance;
    bar.animating = true;
    for (engine::SpriteRenderer* fill : {bar.leftFillRenderer, bar.rightFillRenderer}) {
        if (!fill) continue;
        engine::Tweens::To([fill] { return fill->color; }, [fill](engine::Color c) { fill->color = c; },
                           bar.lifeDangerColor, bar.blinkDuration)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(fill)
            .SetLink(engine::Handle<engine::SpriteRenderer>(fill));
    }
}

void LifeBarHelper::ClearBlink()
{
    if (!animating) return;
    animating = false;
    for (engine::SpriteRenderer* fill : {leftFillRenderer, rightFillRenderer}) {
        if (!fill) continue;
        // The tween goes first, or its next step would overwrite the white.
        engine::Tweens::Kill(fill);
        fill->color = engine::Color::white;
    }
}

void LifeBarHelper::HideMe()
{
    if (s_instance) s_instance->gameObject()->SetActive(false);
}

float LifeBarHelper::GetScalePercent(int side)
{
    // Without a bar the answer is 0, the same as for an empty one.
    if (!s_instance) return 0;
    return side == 0 ? s_instance->leftPercent : s_instance->rightPercent;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LifeBarHelper);
