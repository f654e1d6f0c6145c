#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "powerups/tuning/DebugPanel.h"
#include "ui/widgets/TouchpadScrollHooks.h"

namespace engine {
class Animator;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace orvex::Utils {

// The page keys of an ordinary scroll area whose content moves by a fixed
// step per page. "Down" pages forward (the next page), "up" pages back. A key
// with nothing to do shows "Disabled"; a press while the content still moves
// is ignored. The controllers' touchpads page too, one page per half second.
class ScrollArrowController : public engine::Behaviour, public DebugPanel::ScrollPages {
public:
    enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
    static constexpr float TOUCHPAD_INTERVAL = 0.5f;

    // --- scene values ---
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> contentPanel;
    engine::Handle<engine::Animator> DownButton;
    engine::Handle<engine::Animator> UpButton;
    float ScrollDuration = 0.8f;
    engine::Ease ScrollEasing = engine::Ease::Linear;
    ScrollDirection Direcition = ScrollDirection::Vertical;
    int MaxItemsToDisplay = 4;
    float ScrollBy = 360.0f;
    // The object that moves; its children are the items when counted.
    engine::Handle<engine::Transform> contentScroll;
    bool UseTouchapdController = true;

    // --- live values ---
    int currentPage = 0;
    int totalPages = 0;
    bool isScrolling = false;
    engine::Vector3 scrollTarget;
    bool upButtonActive = true;
    bool downButtonActive = true;
    bool WaitForTouchpadRest = false;
    float lastTouchpadInteraction = 0.0f;

    void ScrollDown();
    void ScrollUp();
    void ScrollDownHover();
    void ScrollDownOut();
    void ScrollUpHover();
    void ScrollUpOut();
    void DoScroll(bool notAnimatied);
    // After the content changed; -1 counts the content's children.
    void RefrestScrollContent(int childCount) override;
    // Moves the content so that `target` sits at the scroll area's origin.
    void SnapTo(engine::Transform* target);
    void SnapTest();

    // A touchpad's position changed (vertical axis): positive pages back, negative forward.
    void OnTouchpadMoved(float vertical);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CheckScrollStatus();
    void FinishScroll();

    engine::Tween m_move;
    TouchpadScrollHooks m_touchpads;
};

}  // namespace orvex::Utils
