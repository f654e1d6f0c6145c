/*
 * Turns pointer rays into hover, press, click, drag, drop and scroll calls on game objects, and
 * tracks which object is selected. Raycasters and event systems register themselves while enabled.
 * Each pointer update gathers the hits of the active raycasters, sorts them front first and takes
 * the first valid one as the object under the pointer. That hit then drives press or release,
 * hover and drag, in that order, with the pointer's state carried in its PointerEventData between
 * updates. Handlers may release a pointer in the middle of its own update, so shared ownership
 * keeps its data alive.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The list holds plain pointers and owns nothing: an entry is there from OnEnable until OnDisable.
std::vector<BaseRaycaster*>& Raycasters()
{
    static std::vector<BaseRaycaster*> list;
    return list;
}

std::vector<EventSystem*>& EventSystems()
{
    static std::vector<EventSystem*> list;
    return list;
}

GameObject* ParentOf(GameObject* go)
{
    Transform* p = go ? go->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

// Climbs from a and, at each step, searches the whole chain of b, so the first match is the
// nearest shared ancestor, which may be a or b itself. Null when either is null or they share no
// ancestor.
GameObject* FindCommonRoot(GameObject* a, GameObject* b)
{
    for (GameObject* x = a; x; x = ParentOf(x))
        for (GameObject* y = b; y; y = ParentOf(y))
            if (x == y) return x;
    return nullptr;
}

// Front first: event cameras and module priorities between raycasters, then
// sorting layer and order, then draw depth within one canvas tree, then
// distance, then the order each raycaster reported.
bool InFront(const RaycastResult& a, const RaycastResult& b)
{
    if (a.module != b.module && a.module && b.module) {
        Camera* ca = a.module->eventCamera();
        Camera* cb = b.module->eventCamera();
        // The camera with the higher depth wins; this step is skipped unless both raycasters have
        // a camera.
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths count only under the same root raycaster; otherwise the decision falls through to
    // distance, where nearer wins.
    if (a.depth != b.depth && a.module && b.module && a.module->rootRaycaster() == b.module->rootRaycaster())
        return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const
{
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const
{
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const
{
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

std::optional<Ray> PointerEventData::PointerRay(const Camera* camera) const
{
    // A stored ray wins over the camera, which is used only for a pointer that has a screen
    // position and no ray.
    if (ray) return ray;
    if (camera) return camera->ScreenPointToRay({position.x, position.y, 0.0f});
    return std::nullopt;
}

// ---- raycasters ---------------------------------------------------------------------------

void BaseRaycaster::OnEnable()
{
    auto& list = Raycasters();
    // The search keeps a repeated enable from registering the same raycaster twice, which would
    // double its hits.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void BaseRaycaster::OnDisable() { std::erase(Raycasters(), this); }

std::vector<BaseRaycaster*> BaseRaycaster::all()
{
    // Returns a copy, so a raycaster that is enabled or disabled while the caller loops does not
    // disturb that loop.
    std::vector<BaseRaycaster*> out;
    for (BaseRaycaster* r : Raycasters())
        if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

// ---- input modules ------------------------------------------------------------------------

EventSystem* BaseInputModule::eventSystem() const
{
    if (auto* es = gameObject()->GetComponent<EventSystem>()) return es;
    return EventSystem::current();
}

// Relies on the results being sorted front first, as RaycastAll leaves them. With no valid hit it
// returns a default result.
RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results)
{
    for (const RaycastResult& r : results)
        if (r.isValid()) return r;
    return {};
}

// Moves the hover from data.pointerEnter to newEnter, sending exits from the old object upwards
// and then enters from the new one upwards. Ancestors common to both hear nothing: going from
// button A to button B in one panel exits A and enters B, while the panel stays hovered. A null
// newEnter ends the hover altogether.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter)
{
    auto sendExit = [&](GameObject* go) {
        ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    };
    if (!newEnter || !data.pointerEnter.get()) {
        // Loops over a copy, since an exit handler may change the hovered list.
        std::vector<Handle<GameObject>> hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* go = h.get()) sendExit(go);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.get() == newEnter) return;

    // With no old object there is no common root, so the enter loop below runs all the way up to
    // the topmost parent.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), newEnter);
    for (GameObject* go = data.pointerEnter.get(); go && go != commonRoot; go = ParentOf(go)) {
        sendExit(go);
        // Also drops handles whose object is gone, so they do not pile up in the list.
        std::erase_if(data.hovered, [go](const Handle<GameObject>& h) { return h.get() == go || !h.get(); });
    }
    data.pointerEnter = newEnter;
    for (GameObject* go = newEnter; go && go != commonRoot; go = ParentOf(go)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

// ---- event system -------------------------------------------------------------------------

EventSystem* EventSystem::current()
{
    // The earliest enabled system that is still active wins; later ones take over only when it
    // goes inactive.
    for (EventSystem* es : EventSystems())
        if (es->isActiveAndEnabled()) return es;
    return nullptr;
}

void EventSystem::OnEnable()
{
    auto& list = EventSystems();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void EventSystem::OnDisable() { std::erase(EventSystems(), this); }

void EventSystem::SetSelectedGameObject(GameObject* go)
{
    BaseEventData data(this);
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data)
{
    // A handler that selects from inside OnSelect/OnDeselect would recurse without end.
    if (m_selecting) return;
    if (go == m_selected.get()) return;
    m_selecting = true;
    // During OnDeselect m_selected still holds the old object; by OnSelect it holds the new one. A
    // null go just clears the selection.
    if (GameObject* old = m_selected.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    m_selected = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

void EventSystem::RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results)
{
    results.clear();
    for (BaseRaycaster* r : BaseRaycaster::all()) {
        std::vector<RaycastResult> mine;
        r->Raycast(data, mine);
        for (size_t i = 0; i < mine.size(); ++i) {
            // Set here for every hit because InFront compares modules and falls back on the index
            // as its last tie-break.
            mine[i].module = r;
            mine[i].index = static_cast<int>(i);
        }
        results.insert(results.end(), mine.begin(), mine.end());
    }
    // Hits that tie even on index, such as the first hits of two raycasters, keep the order in
    // which the raycasters registered.
    std::stable_sort(results.begin(), results.end(), InFront);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    // Answers from the module the last Tick picked. Another kind of module, or a negative id,
    // gives false.
    auto* module = dynamic_cast<RayInputModule*>(m_module);
    if (!module) return false;
    if (pointerId >= 0) return module->GetHovered(pointerId) != nullptr;
    return false;
}

void EventSystem::Tick()
{
    // Picked afresh on every tick: the first component that is active and supported runs, and the
    // others are not processed.
    m_module = nullptr;
    for (BaseInputModule* m : gameObject()->GetComponents<BaseInputModule>()) {
        if (m->isActiveAndEnabled() && m->IsModuleSupported()) {
            m_module = m;
            break;
        }
    }
    if (m_module) m_module->Process();
}

// ---- ray pointers -------------------------------------------------------------------------

namespace {
// Where the pointer's ray meets the plane of what it pressed (so a drag goes on
// off the widget's edge); the current hit when nothing is pressed.
std::optional<Vector3> DragPoint(const PointerEventData& data)
{
    if (!data.ray) return std::nullopt;
    const RaycastResult& press = data.pointerPressRaycast;
    if (press.isValid() && press.worldNormal.sqrMagnitude() > 0.0f) {
        Vector3 n = press.worldNormal;
        float denom = Vector3::Dot(data.ray->direction, n);
        if (std::fabs(denom) > 1e-6f) {
            // Ray and plane intersection. From the origin along (0,0,1) to a plane through (0,0,2)
            // with normal (0,0,-1), the numerator is -2 and denom is -1, so t is 2. A ray nearly
            // parallel to the plane, or a plane behind the ray, falls through to the current hit.
            float t = Vector3::Dot(press.worldPosition - data.ray->origin, n) / denom;
            if (t >= 0.0f) return data.ray->GetPoint(t);
        }
    }
    if (data.pointerCurrentRaycast.isValid()) return data.pointerCurrentRaycast.worldPosition;
    return std::nullopt;
}
}  // namespace

PointerEventData& RayInputModule::UpdatePointer(int pointerId, const Ray& ray, bool pressed, const Vector2& scrollDelta)
{
    EventSystem* es = eventSystem();
    // Data retired by ReleasePointer lives until the next update of any pointer, so a reference
    // returned earlier must not be held past that.
    m_retired.clear();
    auto [it, inserted] = m_pointers.try_emplace(pointerId, nullptr);
    if (!it->second) it->second = std::make_shared<PointerEventData>(es);
    // A handler below may let this pointer go (a click that switches its
    // laser off): the data stays alive for this call and its caller.
    const std::shared_ptr<PointerEventData> keep = it->second;
    PointerEventData& data = *keep;
    data.eventSystem = es;
    data.Reset();
    data.pointerId = pointerId;
    // Taken before the new ray is stored, so that the delta compares the two positions; after the
    // assignment both would be the same ray.
    std::optional<Vector3> before = DragPoint(data);
    data.ray = ray;

    std::vector<RaycastResult> results;
    if (es) es->RaycastAll(data, results);
    data.pointerCurrentRaycast = FindFirstRaycast(results);
    if (data.pointerCurrentRaycast.isValid()) data.position = data.pointerCurrentRaycast.screenPosition;
    std::optional<Vector3> after = DragPoint(data);
    // Only the world x and y differences are kept, and the delta is zero when either point is
    // missing.
    data.delta = (before && after) ? Vector2(after->x - before->x, after->y - before->y) : Vector2::zero;
    data.scrollDelta = scrollDelta;
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();

    const bool was = m_wasPressed[pointerId];
    // Stored before the handlers run, because ReleasePointer reads it: released from a press
    // handler, the pointer still gets its release events, and from a release handler it does not
    // get them twice.
    m_wasPressed[pointerId] = pressed;
    if (pressed && !was) ProcessPress(data);
    if (!pressed && was) ProcessRelease(data, true);
    auto now = m_pointers.find(pointerId);
    // Compares the data as well as the id, since a handler may have released the pointer and
    // started a new one under the same id. The returned data is then held by m_retired.
    if (now == m_pointers.end() || now->second != keep) return data;  // released by a handler
    HandlePointerExitAndEnter(data, over);
    if (pressed) ProcessDrag(data);
    if (scrollDelta.sqrMagnitude() > 0.0f) {
        GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    return data;
}

void BaseInputModule::SendPress(PointerEventData& data, GameObject* over)
{
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no handler for the press itself, the click handler counts as the pressed object, so
    // repeated clicks on it are still counted.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    float now = Time::unscaledTime();
    // Each press is timed against the previous one: presses on one object at 10.0 and 10.2 seconds
    // give a count of 2, and another at 10.6 starts again at 1. This must run before lastPress is
    // overwritten below.
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.lastPress = pressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Sends the pointer up, then either a click or a drop, then the end of the drag. Without
// allowClick, the up and the end of the drag are still sent, but no click or drop.
void BaseInputModule::SendRelease(PointerEventData& data, bool allowClick)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // A click needs the press and the release on the same click handler.
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* clickTarget = data.pointerClick.get();
    if (allowClick && clickTarget && clickTarget == upHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(clickTarget,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (allowClick && data.pointerDrag.get() && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });

    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    // The dragging flag and pointerDrag are cleared only after this, so the drop and end-drag
    // handlers can still read them.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void BaseInputModule::SendDrag(PointerEventData& data, bool pastThreshold)
{
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging && pastThreshold) {
        // The flag is set after the call, so OnBeginDrag still sees dragging as false.
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag that leaves the pressed object cancels its press: no click at the release.
    if (data.pointerPress.get() != drag) {
        // For a button inside a draggable list, the button gets its pointer up here and the list
        // goes on dragging. Clearing pointerPress means this is sent once, not on every drag
        // update. An object that handles both press and drag keeps its press.
        if (GameObject* press = data.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void RayInputModule::ProcessPress(PointerEventData& data)
{
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Fixes the plane that DragPoint uses and the point the drag threshold is measured from, so it
    // must be set before any drag processing.
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than on the selection (or its selectable parent) deselects it.
    if (EventSystem* es = data.eventSystem) {
        GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
        if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, data);
    }

    SendPress(data, over);
}

void RayInputModule::ProcessRelease(PointerEventData& data, bool allowClick)
{
    SendRelease(data, allowClick);
    // Cleared after the handlers have run, so they can still read where the press began. From here
    // DragPoint follows the current hit again.
    data.pointerPressRaycast.Clear();
}

void RayInputModule::ProcessDrag(PointerEventData& data)
{
    if (!data.pointerDrag.get()) return;
    bool pastThreshold = false;
    if (!data.dragging) {
        std::optional<Vector3> now = DragPoint(data);
        const RaycastResult& press = data.pointerPressRaycast;
        // The distance is in world units, along the pressed plane where the ray meets it. With a
        // threshold of 0.02, a move of 0.03 starts the drag and exactly 0.02 does not. Once
        // dragging, this is no longer measured, and coming back near the press point does not stop
        // the drag.
        float moved = (now && press.isValid()) ? Vector3::Distance(*now, press.worldPosition) : 0.0f;
        pastThreshold = !data.useDragThreshold || moved > dragThreshold;
    }
    SendDrag(data, pastThreshold);
}

// Lets a pointer go as if it had been lifted off everything: a held press ends without a click or
// drop, then the hover ends. An unknown id is ignored.
void RayInputModule::ReleasePointer(int pointerId)
{
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return;
    const std::shared_ptr<PointerEventData> data = it->second;
    if (m_wasPressed[pointerId]) {
        // Cleared before the handlers run, so a handler that releases the same pointer again does
        // not send a second release.
        m_wasPressed[pointerId] = false;
        ProcessRelease(*data, false);
    }
    HandlePointerExitAndEnter(*data, nullptr);
    // Kept until the next update: a release from inside the pointer's own
    // update (one of its handlers) must not free what that update still reads.
    m_retired.push_back(data);
    m_pointers.erase(pointerId);
    m_wasPressed.erase(pointerId);
}

// Null for an id that has not been updated or has been released.
const PointerEventData* RayInputModule::GetPointer(int pointerId) const
{
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

GameObject* RayInputModule::GetHovered(int pointerId) const
{
    const PointerEventData* data = GetPointer(pointerId);
    return data ? data->pointerEnter.get() : nullptr;
}

// Only tells the selected object that a tick has passed. Pointers do not move here: they advance
// when UpdatePointer is called for each of them.
void RayInputModule::Process()
{
    EventSystem* es = eventSystem();
    if (!es) return;
    if (GameObject* selected = es->currentSelectedGameObject()) {
        BaseEventData data(es);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                       [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

}  // namespace engine
