#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;

// What a raycaster found under a pointer.
struct RaycastResult {
    Handle<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    int index = 0;  // order the raycaster reported it in
    int depth = 0;  // draw order within its canvas (higher is in front)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    virtual void Reset() { m_used = false; }
    GameObject* selectedObject() const;

private:
    bool m_used = false;
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// One pointer's state, kept between frames by its input module. Objects are
// held as handles, so one destroyed under a pointer reads as null.
//
// A pointer either has a screen `position` for the raycasters' cameras, or a
// world `ray` (a laser pointer); when `ray` is set, raycasters use it.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    std::optional<Ray> ray;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;     // the object that took the press (a down handler)
    Handle<GameObject> rawPointerPress;  // the object under the pointer at the press
    Handle<GameObject> lastPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> pointerClick;
    std::vector<Handle<GameObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    // The pointer's ray: its own, else the camera's ray through `position`.
    std::optional<Ray> PointerRay(const Camera* camera) const;
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

// Handler interfaces. A component implements the ones it wants; events go to
// the enabled, active components of an object that implement the interface.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

// Sends events to the handlers of an object.
namespace ExecuteEvents {

// The handlers of T on `go` that may receive events (enabled behaviours on an active object).
template <class T>
std::vector<T*> GetHandlers(GameObject* go)
{
    std::vector<T*> out;
    if (!go || go->isDestroyed() || !go->activeInHierarchy()) return out;
    for (Component* c : go->GetAllComponents()) {
        T* handler = dynamic_cast<T*>(c);
        if (!handler) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        out.push_back(handler);
    }
    return out;
}

template <class T>
bool CanHandle(GameObject* go)
{
    return !GetHandlers<T>(go).empty();
}

// Calls `fn(handler)` on each handler of T on `go`; true when there was one.
template <class T, class F>
bool Execute(GameObject* go, F&& fn)
{
    std::vector<T*> handlers = GetHandlers<T>(go);
    for (T* h : handlers) fn(*h);
    return !handlers.empty();
}

// The first object from `go` up its parents that handles T.
template <class T>
GameObject* GetEventHandler(GameObject* go)
{
    for (GameObject* g = go; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        if (CanHandle<T>(g)) return g;
    return nullptr;
}

// Sends to the first object up the hierarchy that handles T; returns it, or null.
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn)
{
    GameObject* target = GetEventHandler<T>(go);
    if (target) Execute<T>(target, fn);
    return target;
}

}  // namespace ExecuteEvents

// Something that finds what a pointer is over (widgets of a canvas, colliders...).
// A subclass that overrides OnEnable/OnDisable calls these too: they register it.
class BaseRaycaster : public Behaviour {
public:
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* eventCamera() const { return nullptr; }
    // Only screen-overlay canvases sort ahead of the rest; everything else meets on distance.
    virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
    virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
    // Raycasters sharing a root (nested canvases) compare widgets by depth.
    virtual BaseRaycaster* rootRaycaster() { return this; }

    // Enabled raycasters on active objects, in the order they were enabled.
    static std::vector<BaseRaycaster*> all();

protected:
    BaseRaycaster() = default;
    BaseRaycaster(const BaseRaycaster&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

// Turns input into events; the event system calls Process each frame.
class BaseInputModule : public Behaviour {
public:
    virtual void Process() = 0;
    virtual bool IsModuleSupported() const { return true; }
    virtual void DeactivateModule() {}
    EventSystem* eventSystem() const;

    // Sends exit to what `data` hovered and no longer does, enter to what it now does.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);

protected:
    BaseInputModule() = default;
    BaseInputModule(const BaseInputModule&) = default;

    // The steps every pointer shares once its module has found what it is
    // over. A press of `data` on `over`: down, the press and click targets,
    // the click count, the potential drag.
    static void SendPress(PointerEventData& data, GameObject* over);
    // A release: up, the click (or drop) when `allowClick`, the end of a drag.
    static void SendRelease(PointerEventData& data, bool allowClick);
    // A frame of a held press: the drag begins once `pastThreshold`; a drag
    // that leaves the pressed object cancels its press.
    static void SendDrag(PointerEventData& data, bool pastThreshold);
};

// The one event system of a scene: the selected object, raycasting through
// every raycaster, and the input module it runs each frame. `current()` is the
// first enabled one.
class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    GameObject* firstSelectedGameObject = nullptr;
    bool alreadySelecting() const { return m_selecting; }
    // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& data);

    // Every raycaster's results for `data`, front first (see RaycastComparer in the source).
    void RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    BaseInputModule* currentInputModule() const { return m_module; }
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // One round of input processing (what Update does).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Tick(); }

private:
    Handle<GameObject> m_selected;
    BaseInputModule* m_module = nullptr;
    bool m_selecting = false;
};

// Pointers driven by rays (laser pointers, a simulated player). Each caller
// owns a pointer id and reports, once a frame, where its ray points and
// whether its press button is held; the module does the rest at once:
// enter/exit, down (to the first down handler up from the hit), up, click
// (when down and up land on the same object), potential drag, begin drag
// once the hit has moved more than dragThreshold world units since the
// press, drag, end drag and drop, and scroll.
class RayInputModule : public BaseInputModule {
public:
    // Reports a pointer's ray and button for this frame and processes it; returns its state.
    PointerEventData& UpdatePointer(int pointerId, const Ray& ray, bool pressed, const Vector2& scrollDelta = {});
    // Ends a pointer (laser off): releases a press without a click, ends a drag, exits hovers.
    void ReleasePointer(int pointerId);
    const PointerEventData* GetPointer(int pointerId) const;
    // The object a pointer is over, or null.
    GameObject* GetHovered(int pointerId) const;

    float dragThreshold = 0.005f;

    void Process() override;

private:
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool allowClick);
    void ProcessDrag(PointerEventData& data);

    std::map<int, std::shared_ptr<PointerEventData>> m_pointers;
    std::vector<std::shared_ptr<PointerEventData>> m_retired;
    std::map<int, bool> m_wasPressed;
};

}  // namespace engine
