/*
 * Turns the mouse's position, buttons and wheel into UI events, using one pointer record that
 * lives from frame to frame. Process refreshes that record and raycasts, then handles press and
 * release, hover, drag and scroll in that order, each step reading the hit stored by the raycast.
 * The press position and drag flag kept in the record are what later frames measure a drag
 * against.
 */
#include "engine/vr/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/vr/Input.h"

namespace engine {

BaseEventData& StandaloneInputModule::GetBaseEventData()
{
    // One record is created on first use and reused, so the returned reference holds its contents
    // only until the next call.
    if (!m_baseEventData) m_baseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_baseEventData->eventSystem = eventSystem();
    m_baseEventData->Reset();
    return *m_baseEventData;
}

void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent)
{
    EventSystem* es = eventSystem();
    if (!es) return;
    // A press on empty space finds no handler, which differs from any current selection and so
    // clears it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, pointerEvent);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject()
{
    EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                   [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    // The result tells whether the event was marked used, not whether something was selected.
    return data.used();
}

void StandaloneInputModule::Process()
{
    EventSystem* es = eventSystem();
    if (!es) return;
    SendUpdateEventToSelectedObject();
    if (!m_mouse) m_mouse = std::make_shared<PointerEventData>(es);
    // A second reference keeps the record alive while handlers run, even if m_mouse lets go of it.
    const std::shared_ptr<PointerEventData> keep = m_mouse;
    PointerEventData& data = *keep;
    data.eventSystem = es;
    data.Reset();
    data.pointerId = -1;
    data.ray.reset();
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position{mouse.x, mouse.y};
    // Must come before the position is overwritten: going from (100, 50) to (103, 54) gives a
    // delta of (3, 4).
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Input::mouseScrollDelta();
    data.button = InputButton::Left;
    es->RaycastAll(data, m_RaycastResultCache);
    data.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();

    ProcessMousePress(data, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    // In a release frame ProcessMousePress has already settled the hover.
    if (!Input::GetMouseButtonUp(0)) HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(data);
    if (data.scrollDelta.sqrMagnitude() > 0.0f) {
        GameObject* target =
            ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void StandaloneInputModule::ProcessMousePress(PointerEventData& data, bool pressed, bool released)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero;
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, data);

        SendPress(data, over);
    }
    // Not an else: a press and release within one frame run both halves, press first.
    if (!released) return;
    SendRelease(data, true);
    // The release ends the hover too: a mouse let go over something new enters it afresh.
    if (over != data.pointerEnter.get()) {
        HandlePointerExitAndEnter(data, nullptr);
        HandlePointerExitAndEnter(data, over);
    }
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data)
{
    if (!data.pointerDrag.get() || !Input::GetMouseButton(0)) return;
    bool pastThreshold = false;
    if (!data.dragging) {
        const EventSystem* es = eventSystem();
        const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
        const Vector2 moved = data.position - data.pressPosition;
        // Squared lengths save a square root, and the limit itself counts: with a threshold of 10,
        // a move of (6, 8) gives 100 >= 100 and starts the drag.
        pastThreshold = !data.useDragThreshold || moved.sqrMagnitude() >= threshold * threshold;
    }
    SendDrag(data, pastThreshold);
}

}  // namespace engine
