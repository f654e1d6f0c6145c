#pragma once

#include "charts/SongListMenu.h"
#include "engine/core/Handle.h"
#include "ui/widgets/TouchpadScrollHooks.h"

namespace engine {
class Animator;
class GameObject;
class RecycledList;
struct ControllerInteractionEventArgs;
}  // namespace engine

namespace orvex {

// The page keys of a recycled scroll list. "Up" pages forward (towards the end
// of the list), "down" pages back; "top" jumps to the start and goes with the
// down key, "bottom" jumps to the end and goes with the up key. The list's
// owner may set `currentIndex` itself; the next scroll puts it on a page start.
//
// The controllers' touchpads page too: after a step the touchpad is ignored
// for half a second, so one swipe moves one page.
class LoopScrollArrowController : public ListScrollArrows {
public:
    static constexpr float TOUCHPAD_INTERVAL = 0.5f;

    engine::Handle<engine::RecycledList> loopScroll;
    float scrollSpeed = 2000.0f;
    float scrollDrag = 3500.0f;
    engine::GameObject* upArrowGameObject = nullptr;
    engine::GameObject* downArrowGameObject = nullptr;
    engine::GameObject* topArrowGameObject = nullptr;     // optional
    engine::GameObject* bottomArrowGameObject = nullptr;  // optional
    bool hideArrowsAutomatically = false;
    bool fadeArrowsAutomatically = false;
    bool UseTouchapdController = false;

    bool upFaded = false;
    bool downFaded = false;
    bool WaitForTouchpadRest = false;
    float lastTouchpadInteraction = 0.0f;

    LoopScrollArrowController() { stepCount = 5; }

    int StepCount() const { return stepCount; }
    int CurrentIndex() const { return currentIndex; }
    int totalCount() const;

    // Where `index` lands: up to the next page start, within the list, and a
    // full last page when it reaches the last item.
    static std::int32_t NormalisedIndex(std::int32_t index, std::int32_t step, std::int32_t total);

    void ScrollUp();
    void SrollDown();
    void ScrollTop();
    void ScrollBottom();
    void ScrollUpHover();
    void ScrollUpOut();
    void ScrollDownHover();
    void ScrollDownOut();
    void ScrollTopHover();
    void ScrollTopOut();
    void ScrollBottomHover();
    void ScrollBottomOut();
    // `quick` refills the cells at once; otherwise the list scrolls there.
    void DoScroll(bool quick);

    // A touchpad's position changed (vertical axis): positive pages back, negative forward.
    void OnTouchpadMoved(float vertical);

    bool HasItemsAhead() const { return stepCount + currentIndex < totalCount(); }
    bool HasItemsBehind() const { return currentIndex >= stepCount || (currentIndex > 0 && stepCount < totalCount()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static void Fire(engine::Animator* animator, const char* trigger);

    engine::Animator* upAnimator = nullptr;
    engine::Animator* downAnimator = nullptr;
    engine::Animator* topAnimator = nullptr;
    engine::Animator* bottomAnimator = nullptr;
    TouchpadScrollHooks m_touchpads;
};

}  // namespace orvex
