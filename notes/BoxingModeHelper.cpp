/*
 * Keeps a fill value for each hand, draws it as the x scale of a mask and lets it drain during
 * force play. The static calls reach the gauges through the one shared instance; a setter stores
 * the value and redraws at once. The physics step lowers both values about once a second and
 * redraws on every step it gets through.
 */
#include "notes/BoxingModeHelper.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "notes/PlayDriverView.h"

namespace orvex {

void BoxingModeHelper::Awake()
{
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    TakeScales();
}

// The scene may link the masks after creation: their scales are taken the first time they are there.
void BoxingModeHelper::TakeScales()
{
    // Waits until at least one mask is linked, then reads once; the y and z taken here are what
    // Redraw puts back.
    if (m_scalesTaken || (!leftMaskScaler && !rightMaskScaler)) return;
    m_scalesTaken = true;
    if (leftMaskScaler) leftScale = leftMaskScaler->localScale();
    if (rightMaskScaler) rightScale = rightMaskScaler->localScale();
}

void BoxingModeHelper::OnDestroy()
{
    // A later instance may already have taken the slot in Awake, so only the current owner clears
    // it.
    if (s_instance == this) s_instance = nullptr;
}

void BoxingModeHelper::SetScalePercent(float percent)
{
    if (!s_instance) return;
    // Out-of-range input is limited here: a percent of 1.4 is stored as 1, -0.2 as 0.
    s_instance->leftPercent = s_instance->rightPercent = std::clamp(percent, 0.0f, 1.0f);
    RefreshScalers();
}

void BoxingModeHelper::SetScalePercent(int side, float percent)
{
    if (!s_instance) return;
    (side == 0 ? s_instance->leftPercent : s_instance->rightPercent) = std::clamp(percent, 0.0f, 1.0f);
    RefreshScalers();
}

float BoxingModeHelper::GetScalePercent(int side)
{
    if (!s_instance) return 0;
    return side == 0 ? s_instance->leftPercent : s_instance->rightPercent;
}

void BoxingModeHelper::SetFillColors(const engine::Color& leftColor, const engine::Color& rightColor)
{
    if (!s_instance || !s_instance->ChangeColorsWithIndicators) return;
    if (s_instance->leftFillRenderer) s_instance->leftFillRenderer->color = leftColor;
    if (s_instance->rightFillRenderer) s_instance->rightFillRenderer->color = rightColor;
}

void BoxingModeHelper::RefreshScalers()
{
    if (s_instance) s_instance->Redraw();
}

void BoxingModeHelper::Redraw()
{
    TakeScales();
    leftScale.x = leftPercent;
    rightScale.x = rightPercent;
    if (leftMaskScaler) leftMaskScaler->SetLocalScale(leftScale);
    if (rightMaskScaler) rightMaskScaler->SetLocalScale(rightScale);
}

// Only deactivates the object: the shared instance stays set until destruction, so later setters
// still store their values.
void BoxingModeHelper::HideMe()
{
    if (s_instance) s_instance->gameObject()->SetActive(false);
}

float BoxingModeHelper::MIN_BOXING_FILL() { return s_instance ? s_instance->minBoxFill : 0.6f; }

void BoxingModeHelper::FixedUpdate()
{
    PlayDriverView* driver = PlayDriverView::Current();
    if (!driver || !driver->isPlaying || !driver->NoteNeedBePunched()) return;
    // The timer advances only on steps that pass the test above, so a pause in play halts the
    // drain. With a threshold of 5 the step is 0.05, taking a gauge from 0.80 to 0.75.
    if (lastReduceCheck >= CHECK_INTERVAL) {
        lastReduceCheck = 0;
        // No floor at 0: a gauge may end a little below it and then stays.
        const float step = REDUCE_STEP * static_cast<float>(driver->notePunchThreshold);
        if (leftPercent > 0) leftPercent -= step;
        if (rightPercent > 0) rightPercent -= step;
    }
    lastReduceCheck += engine::Time::fixedDeltaTime();
    Redraw();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::BoxingModeHelper);
