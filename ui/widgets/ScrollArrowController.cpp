/*
 * Moves a content object to ScrollBy times the current page. A key press or touchpad move changes
 * currentPage, DoScroll works out the target and starts the move, and FinishScroll ends it and
 * works out anew which keys are active. isScrolling is held from DoScroll to FinishScroll and
 * blocks further page changes meanwhile. RefrestScrollContent recounts the pages and returns to
 * the first one.
 */
#include "ui/widgets/ScrollArrowController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace orvex::Utils {

namespace {

// Names both the trigger that disables a key and the animator state that ShowKey tests for.
constexpr const char* DISABLED = "Disabled";

void Fire(engine::Animator* animator, const char* trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

// An active key leaves its disabled look; an inactive one takes it.
void ShowKey(engine::Animator* animator, bool active)
{
    // "Normal" is sent only to a key that is in its disabled state, so a highlighted key keeps its
    // highlight.
    if (!animator) return;
    if (!active)
        animator->SetTrigger(DISABLED);
    else if (animator->GetCurrentAnimatorStateInfo().IsName(DISABLED))
        animator->SetTrigger("Normal");
}

}  // namespace

void ScrollArrowController::DoScroll(bool notAnimatied)
{
    if (isScrolling) return;
    isScrolling = true;
    // The offset is measured from page 0, not from the current place, so errors cannot add up:
    // with a step of 360, page 2 is at 720.
    const float offset = ScrollBy * static_cast<float>(currentPage);
    if (Direcition == ScrollDirection::Vertical)
        scrollTarget.y = offset;
    else
        scrollTarget.x = offset;
    // With no content there is nothing to animate, but FinishScroll must still run to release
    // isScrolling and update the keys.
    if (notAnimatied || !contentScroll) {
        if (contentScroll) contentScroll->SetLocalPosition(scrollTarget);
        FinishScroll();
        return;
    }
    m_move.Kill();
    m_move = engine::Tweens::LocalMove(*contentScroll, scrollTarget, ScrollDuration)
                 .SetEase(ScrollEasing)
                 .SetLink(contentScroll)
                 .OnComplete([handle = engine::Handle<ScrollArrowController>(this)] {
                     // The controller may be gone when the move completes, so the callback goes
                     // through a handle instead of a bare pointer.
                     if (!handle) return;
                     if (handle->contentScroll) handle->contentScroll->SetLocalPosition(handle->scrollTarget);
                     handle->FinishScroll();
                 });
}

void ScrollArrowController::FinishScroll()
{
    isScrolling = false;
    CheckScrollStatus();
}

void ScrollArrowController::CheckScrollStatus()
{
    // For three pages, page 0 has only down, page 1 both and page 2 only up. With no pages or one,
    // both keys are inactive.
    upButtonActive = currentPage > 0;
    downButtonActive = currentPage < totalPages - 1;
    ShowKey(UpButton.get(), upButtonActive);
    ShowKey(DownButton.get(), downButtonActive);
}

void ScrollArrowController::ScrollDown()
{
    // The active flag is what keeps currentPage in range; there is no other bound check here.
    if (isScrolling || !downButtonActive) return;
    ++currentPage;
    DoScroll(false);
}

void ScrollArrowController::ScrollUp()
{
    if (isScrolling || !upButtonActive) return;
    --currentPage;
    DoScroll(false);
}

void ScrollArrowController::ScrollDownHover()
{
    // A disabled key ignores hovering, which would otherwise replace its disabled look.
    if (downButtonActive) Fire(DownButton.get(), "Highlighted");
}
void ScrollArrowController::ScrollDownOut()
{
    if (downButtonActive) Fire(DownButton.get(), "Normal");
}
void ScrollArrowController::ScrollUpHover()
{
    if (upButtonActive) Fire(UpButton.get(), "Highlighted");
}
void ScrollArrowController::ScrollUpOut()
{
    if (upButtonActive) Fire(UpButton.get(), "Normal");
}

void ScrollArrowController::RefrestScrollContent(int childCount)
{
    // A negative count means the children are counted, on contentScroll if set, else on
    // contentPanel.
    if (childCount < 0) {
        engine::Transform* content = contentScroll.get();
        if (!content && contentPanel) content = contentPanel->gameObject()->transform();
        childCount = content ? static_cast<int>(content->childCount()) : 0;
    }
    const int perPage = MaxItemsToDisplay > 0 ? MaxItemsToDisplay : 1;
    // Rounds up: 9 items at 4 per page give 12 / 4 = 3 pages, and no items give 0.
    totalPages = (childCount + perPage - 1) / perPage;
    currentPage = 0;
    // A refresh lands at once, even over a page move still under way.
    m_move.Kill();
    // Cleared by hand because DoScroll returns at once while it is set.
    isScrolling = false;
    DoScroll(true);
}

void ScrollArrowController::SnapTo(engine::Transform* target)
{
    if (!target || !contentPanel || !scrollRect) return;
    engine::Transform* area = scrollRect->gameObject()->transform();
    // Both points are taken in the scroll area's space, so their difference is the shift: content
    // at y -50 and a target at y -250 give 200. currentPage is left as it was.
    const engine::Vector3 content = area->InverseTransformPoint(contentPanel->gameObject()->transform()->position());
    const engine::Vector3 at = area->InverseTransformPoint(target->position());
    contentPanel->setAnchoredPosition(engine::Vector2(content.x - at.x, content.y - at.y));
}

void ScrollArrowController::SnapTest()
{
    const int perPage = MaxItemsToDisplay > 0 ? MaxItemsToDisplay : 1;
    currentPage = 13 / perPage;
    DoScroll(false);
}

void ScrollArrowController::OnTouchpadMoved(float vertical)
{
    if (!UseTouchapdController || WaitForTouchpadRest || !gameObject()->activeInHierarchy()) return;
    // The pause starts with the reading, even if the page change is then refused because the
    // content is moving or at its end.
    WaitForTouchpadRest = true;
    lastTouchpadInteraction = 0.0f;
    if (vertical > 0.0f)
        ScrollUp();
    else if (vertical < 0.0f)
        ScrollDown();
}

void ScrollArrowController::Awake()
{
    RefrestScrollContent(-1);
    // The callback holds a bare this, so OnDestroy has to stop the hooks.
    m_touchpads.Start([this](float y) { OnTouchpadMoved(y); });
}

void ScrollArrowController::LateUpdate()
{
    if (!WaitForTouchpadRest) return;
    lastTouchpadInteraction += engine::Time::deltaTime();
    // Once the interval has passed, the next touchpad reading may page again.
    if (lastTouchpadInteraction >= TOUCHPAD_INTERVAL) {
        lastTouchpadInteraction = 0.0f;
        WaitForTouchpadRest = false;
    }
}

void ScrollArrowController::OnDestroy()
{
    m_move.Kill();
    m_touchpads.Stop();
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::ScrollArrowController);
