/*
 * Pages a recycled list from arrow keys and touchpad swipes, and shows, hides or fades the arrows
 * to match. The scroll methods move currentIndex roughly and DoScroll then normalises it, so the
 * list only receives indices that are within range. LateUpdate compares that index with the list's
 * total each frame to refresh the arrows, and also runs the touchpad's rest timer. Awake must have
 * found the animators before fading or hover can have an effect.
 */
#include "ui/LoopScrollArrowController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/ui/RecycledList.h"

#include <algorithm>

namespace orvex {

namespace {

engine::Animator* AnimatorUnder(engine::GameObject* key)
{
    return key ? key->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

void Show(engine::GameObject* object, bool shown)
{
    // LateUpdate calls this every frame, so SetActive is skipped when the state already matches.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

int LoopScrollArrowController::totalCount() const { return loopScroll ? loopScroll->totalCount : 0; }

std::int32_t LoopScrollArrowController::NormalisedIndex(std::int32_t index, std::int32_t step, std::int32_t total)
{
    // A step of 0 would divide by zero, so the index then counts as already on a page start.
    const std::int32_t r = step == 0 ? index : index % step;
    if (r > 0) index += step - r;
    index = std::clamp(index, 0, std::max(0, total - 1));
    // With step 5 and 23 items, index 7 rounds up to 10. Index 22 rounds up to 25, is clamped to
    // 22, the last item, and becomes 18, so the last page shows 18 to 22. An empty list gives 0.
    if (total == index + 1) index = std::max(0, total - step);
    return index;
}

void LoopScrollArrowController::DoScroll(bool quick)
{
    currentIndex = NormalisedIndex(currentIndex, stepCount, totalCount());
    if (!loopScroll) return;
    if (quick)
        loopScroll->RefillCells(currentIndex);
    else
        loopScroll->ScrollToCell(currentIndex, scrollSpeed, scrollDrag);
}

void LoopScrollArrowController::ScrollUp()
{
    if (currentIndex >= totalCount()) return;
    currentIndex += stepCount;
    DoScroll(false);
}

void LoopScrollArrowController::SrollDown()
{
    if (currentIndex <= 0) return;
    currentIndex -= stepCount;
    DoScroll(false);
}

void LoopScrollArrowController::ScrollTop()
{
    if (currentIndex <= 0) return;
    currentIndex = 0;
    DoScroll(true);
}

void LoopScrollArrowController::ScrollBottom()
{
    if (currentIndex >= totalCount()) return;
    // DoScroll turns the last item into the start of a full last page: 22 of 23 items becomes 18
    // with step 5.
    currentIndex = totalCount() - 1;
    DoScroll(true);
}

void LoopScrollArrowController::Fire(engine::Animator* animator, const char* trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

void LoopScrollArrowController::ScrollUpHover()
{
    // A faded key ignores hover, so "Highlighted" does not replace its "Disabled" state.
    if (!upFaded) Fire(upAnimator, "Highlighted");
}
void LoopScrollArrowController::ScrollUpOut()
{
    if (!upFaded) Fire(upAnimator, "Normal");
}
void LoopScrollArrowController::ScrollDownHover()
{
    if (!downFaded) Fire(downAnimator, "Highlighted");
}
void LoopScrollArrowController::ScrollDownOut()
{
    if (!downFaded) Fire(downAnimator, "Normal");
}
void LoopScrollArrowController::ScrollTopHover()
{
    if (!downFaded) Fire(topAnimator, "Highlighted");
}
void LoopScrollArrowController::ScrollTopOut()
{
    if (!downFaded) Fire(topAnimator, "Normal");
}
void LoopScrollArrowController::ScrollBottomHover()
{
    if (!upFaded) Fire(bottomAnimator, "Highlighted");
}
void LoopScrollArrowController::ScrollBottomOut()
{
    if (!upFaded) Fire(bottomAnimator, "Normal");
}

void LoopScrollArrowController::OnTouchpadMoved(float vertical)
{
    // The hooks run from Awake to OnDestroy, so a touch can arrive while this object is inactive.
    if (!UseTouchapdController || WaitForTouchpadRest || !gameObject()->activeInHierarchy()) return;
    WaitForTouchpadRest = true;
    lastTouchpadInteraction = 0.0f;
    if (vertical > 0.0f)
        SrollDown();
    else if (vertical < 0.0f)
        ScrollUp();
}

void LoopScrollArrowController::Awake()
{
    upAnimator = AnimatorUnder(upArrowGameObject);
    downAnimator = AnimatorUnder(downArrowGameObject);
    topAnimator = AnimatorUnder(topArrowGameObject);
    bottomAnimator = AnimatorUnder(bottomArrowGameObject);
    // Fading needs both main arrows' animators; the top and bottom ones may be missing, since Fire
    // skips null.
    if (!upAnimator || !downAnimator) fadeArrowsAutomatically = false;
    m_touchpads.Start([this](float y) { OnTouchpadMoved(y); });
}

// Also normalises an index the owner set while the list was hidden.
void LoopScrollArrowController::OnEnable() { DoScroll(false); }

void LoopScrollArrowController::LateUpdate()
{
    const bool ahead = HasItemsAhead();
    const bool behind = HasItemsBehind();
    if (hideArrowsAutomatically) {
        Show(upArrowGameObject, ahead);
        Show(bottomArrowGameObject, true);
        Show(downArrowGameObject, behind);
        Show(topArrowGameObject, behind);
    } else if (fadeArrowsAutomatically) {
        // Equality means the arrow is out of date: items ahead while faded, or none ahead while
        // not faded. The trigger thus fires once per change and not every frame.
        if (ahead == upFaded) {
            Fire(upAnimator, ahead ? "Normal" : "Disabled");
            Fire(bottomAnimator, ahead ? "Normal" : "Disabled");
            upFaded = !ahead;
        }
        if (behind == downFaded) {
            Fire(downAnimator, behind ? "Normal" : "Disabled");
            Fire(topAnimator, behind ? "Normal" : "Disabled");
            downFaded = !behind;
        }
    }
    if (WaitForTouchpadRest) {
        lastTouchpadInteraction += engine::Time::deltaTime();
        // The wait advances only here, so it stands still while this component is disabled.
        if (lastTouchpadInteraction >= TOUCHPAD_INTERVAL) {
            lastTouchpadInteraction = 0.0f;
            WaitForTouchpadRest = false;
        }
    }
}

void LoopScrollArrowController::OnDestroy() { m_touchpads.Stop(); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::LoopScrollArrowController);
