/*
 * Turns controllers, a mouse button with head aiming, or a steady gaze into interface events.
 * Start sets up what the ArcwellGUI's input method needs, and Process picks the matching pass in
 * each frame. A pass calls PointerStep first, which aims the one shared camera, casts and updates
 * the hover, and then Press, Release and UpdateSelection, which work on the ControllerData that
 * PointerStep filled. Controllers get such data through AddController; the two head pointers use
 * gazeControllerData. Without an ArcwellGUI, or with the mouse method, the standard module does
 * the work.
 */
#include "rig/curved/InputModule.h"

#include <algorithm>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/vr/Input.h"
#include "rig/curved/ControllerBase.h"
#include "rig/curved/CustomRaycaster.h"

namespace orvex::ArcwellGUI {

using engine::GameObject;
using engine::ExecuteEvents::Execute;
using engine::ExecuteEvents::ExecuteHierarchy;

void EventData::Reset()
{
    // PointerStep resets the record before reuse, so it has to set the controller again each time.
    current = nullptr;
    controller = nullptr;
    PointerEventData::Reset();
}

void InputModule::Awake()
{
    // The first module stays. A later one destroys its whole object, not just itself.
    if (_instance && _instance != this) {
        engine::Log::Warning("Trying to instantiate multiple InputModule.");
        DestroyImmediate(gameObject());
        return;
    }
    _instance = this;
}

void InputModule::OnDestroy()
{
    // A rejected duplicate also ends up here and must not clear the entry of the module that
    // stays.
    if (_instance == this) _instance = nullptr;
}

void InputModule::AddController(ControllerBase* controller)
{
    // Registering twice keeps the first data, so a press or drag under way is not lost.
    if (!controller || DataOf(controller)) return;
    _controllerData.emplace_back(controller, std::make_shared<ControllerData>());
}

void InputModule::RemoveController(ControllerBase* controller)
{
    std::erase_if(_controllerData, [controller](const auto& entry) { return entry.first == controller; });
}

const InputModule::ControllerData* InputModule::DataOf(const ControllerBase* controller) const
{
    for (const auto& [c, data] : _controllerData)
        if (c == controller) return data.get();
    return nullptr;
}

GameObject* InputModule::GazeControlTemplate()
{
    // An existing template wins; the one built below is stored under the same name.
    if (GameObject* t = engine::Resources::Load<GameObject>(GAZE_TEMPLATE)) return t;
    GameObject* t = GameObject::CreateTemplate(GAZE_TEMPLATE);
    engine::RectTransform::Of(t)->sizeDelta = {100.0f, 100.0f};
    t->AddComponent<engine::Canvas>();
    GameObject* circle = GameObject::CreateChild(t, GAZE_CIRCLE);
    engine::RectTransform::Of(circle)->sizeDelta = {100.0f, 100.0f};
    auto* fill = circle->AddComponent<engine::Image>();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Radial360;
    fill->setFillAmount(0.0f);
    // The circle moves with the head, so as a target it could catch the gaze meant for what lies
    // behind it.
    fill->raycastTarget = false;
    engine::Resources::AddTemplate(GAZE_TEMPLATE, t);
    return t;
}

GameObject* InputModule::VRMouseTemplate()
{
    if (GameObject* t = engine::Resources::Load<GameObject>(VR_MOUSE_TEMPLATE)) return t;
    GameObject* t = GameObject::CreateTemplate(VR_MOUSE_TEMPLATE);
    engine::RectTransform::Of(t)->sizeDelta = {10.0f, 10.0f};
    t->AddComponent<engine::Canvas>();
    GameObject* dot = GameObject::CreateChild(t, "Cursor");
    engine::RectTransform::Of(dot)->sizeDelta = {10.0f, 10.0f};
    dot->AddComponent<engine::Image>()->raycastTarget = false;
    engine::Resources::AddTemplate(VR_MOUSE_TEMPLATE, t);
    return t;
}

void InputModule::Start()
{
    myArcwellGUI = engine::Object::FindObjectOfType<ArcwellGUI>();
    ArcwellGUI* gui = myArcwellGUI.get();
    if (!gui) return;
    switch (gui->inputMethod) {
    case InputMethod::Mouse: return;
    case InputMethod::Vive:
    case InputMethod::Oculus: SetUpCamera(); return;
    case InputMethod::Gaze: {
        SetUpCamera();
        HMDCamera = engine::Camera::main();
        if (engine::Camera* head = HMDCamera.get()) {
            GameObject* gaze = engine::Object::Instantiate(GazeControlTemplate(), head->transform());
            gaze->transform()->SetLocalPosition(engine::Vector3::zero);
            gaze->transform()->SetLocalRotation(engine::Quaternion::identity);
            // 100 units at 0.005 make the circle half a unit wide under an unscaled head.
            gaze->transform()->SetLocalScale({0.005f, 0.005f, 1.0f});
            gazeControl = gaze;
            engine::Log::Info(head->gameObject()->name());
        }
        if (GameObject* circle = GameObject::Find(GAZE_CIRCLE)) gazeCircle = circle->GetComponent<engine::Image>();
        gazeControllerData = std::make_unique<ControllerData>();
        return;
    }
    case InputMethod::VR_Mouse: {
        SetUpCamera();
        HMDCamera = engine::Camera::main();
        if (engine::Camera* head = HMDCamera.get()) {
            GameObject* mouse = engine::Object::Instantiate(VRMouseTemplate(), head->transform());
            mouse->transform()->SetLocalPosition(engine::Vector3::zero);
            mouse->transform()->SetLocalRotation(engine::Quaternion::identity);
            vrMouseControl = mouse;
        }
        gazeControllerData = std::make_unique<ControllerData>();
        return;
    }
    }
}

void InputModule::SetUpCamera()
{
    GameObject* go = GameObject::Create(UI_CAMERA_NAME);
    // CustomRaycaster finds the camera by this tag and casts from it.
    go->SetTag(CustomRaycaster::CAMERA_TAG);
    auto* camera = go->AddComponent<engine::Camera>();
    auto* physics = go->AddComponent<engine::PhysicsRaycaster>();
    // The head pointers never set the mask per frame; they see what the controllers see.
    physics->eventMask = layerMask;
    raycaster = physics;
    camera->clearFlags = engine::CameraClearFlags::Nothing;
    // It never renders: it only gives the pointers a pose and a pixel area.
    camera->SetEnabled(false);
    camera->fieldOfView = 5.0f;
    camera->nearClipPlane = 0.01f;
    // Runs once, over the canvases that exist now, inactive ones included; a canvas made later
    // does not get the camera from here.
    for (engine::Canvas* canvas : engine::Object::FindObjectsOfType<engine::Canvas>(true)) canvas->worldCamera = camera;
    UICamera = camera;
}

void InputModule::Process()
{
    ArcwellGUI* gui = myArcwellGUI.get();
    if (!gui || gui->inputMethod == InputMethod::Mouse) {
        StandaloneInputModule::Process();
        return;
    }
    switch (gui->inputMethod) {
    case InputMethod::VR_Mouse: HeadMousePass(); return;
    case InputMethod::Vive:
    case InputMethod::Oculus: ControllerPass(); return;
    case InputMethod::Gaze: GazePass(); return;
    default: return;
    }
}

void InputModule::PointerStep(ControllerData& d, ControllerBase* controller)
{
    engine::Camera* camera = UICamera.get();
    // The pose has to be set before the cast below, as the camera is shared: the previous pointer
    // left it at its own place.
    if (camera) {
        if (controller) {
            camera->transform()->SetPositionAndRotation(controller->transform()->position(),
                                                        controller->transform()->rotation());
        } else if (engine::Camera* head = HMDCamera.get()) {
            camera->transform()->SetPositionAndRotation(head->transform()->position(), head->transform()->rotation());
        }
    }
    if (d.pointerEvent)
        d.pointerEvent->Reset();
    else
        d.pointerEvent = std::make_shared<EventData>(eventSystem());
    EventData& record = *d.pointerEvent;
    record.eventSystem = eventSystem();
    record.controller = controller;
    record.delta = engine::Vector2::zero;
    record.position = camera ? engine::Vector2(static_cast<float>(camera->pixelWidth() / 2),
                                               static_cast<float>(camera->pixelHeight() / 2))
                             : engine::Vector2::zero;

    if (engine::EventSystem* es = eventSystem()) es->RaycastAll(record, m_RaycastResultCache);
    // The first result is taken as the target; an empty record stands for no hit. The list is
    // shared by the pointers and is emptied for the next one.
    record.pointerCurrentRaycast =
        m_RaycastResultCache.empty() ? engine::RaycastResult() : m_RaycastResultCache.front();
    m_RaycastResultCache.clear();

    // A distance of 0 leaves the beam alone. A hit at 2.5 limits it to 2.51, just past the
    // surface.
    if (controller && record.pointerCurrentRaycast.distance > 0.0f)
        controller->LimitLaserDistance(record.pointerCurrentRaycast.distance + 0.01f);
    d.currentPoint = record.pointerCurrentRaycast.gameObject.get();
    // Enter and exit handlers run in here and may change the scene or the list of controllers,
    // which is why ControllerPass checks again afterwards.
    HandlePointerExitAndEnter(record, d.currentPoint.get());
}

void InputModule::Select(GameObject* go, EventData& data)
{
    engine::EventSystem* es = eventSystem();
    if (!es) return;
    // Clearing first makes the old object lose its selection even when the same one is chosen
    // again. If nothing at or above `go` takes a selection, none remains.
    es->SetSelectedGameObject(nullptr, data);
    if (GameObject* handler = engine::ExecuteEvents::GetEventHandler<engine::ISelectHandler>(go))
        es->SetSelectedGameObject(handler, data);
}

void InputModule::Press(ControllerData& d, GameObject* second)
{
    EventData& record = *d.pointerEvent;
    // Done before the test for a target, so a press into empty space can still drop the selection.
    DeselectIfSelectionChanged(d.currentPoint.get(), record);
    record.pressPosition = record.position;
    record.pointerPressRaycast = record.pointerCurrentRaycast;
    record.pointerPress = nullptr;
    GameObject* point = d.currentPoint.get();
    if (!point) return;
    d.currentPressed = point;
    record.current = point;

    auto down = [&](engine::IPointerDownHandler& h) { h.OnPointerDown(record); };
    auto click = [&](engine::IPointerClickHandler& h) { h.OnPointerClick(record); };
    // The event climbs from the hit object to the first one that handles it, and that one becomes
    // the target; `second` gets it directly, without climbing.
    GameObject* target = ExecuteHierarchy<engine::IPointerDownHandler>(d.currentPressed.get(), down);
    Execute<engine::IPointerDownHandler>(second, down);
    if (!target) {
        // No object took the press, so a click handler is looked for instead. If that fails too,
        // currentPressed stays the hit object and nothing new is selected.
        target = ExecuteHierarchy<engine::IPointerClickHandler>(d.currentPressed.get(), click);
        Execute<engine::IPointerClickHandler>(second, click);
        if (target) d.currentPressed = target;
    } else {
        d.currentPressed = target;
        // The click goes at the press: a pointer held on a control is not let go over it reliably.
        Execute<engine::IPointerClickHandler>(target, click);
        Execute<engine::IPointerClickHandler>(second, click);
    }
    if (target) {
        record.pointerPress = target;
        d.currentPressed = target;
        Select(target, record);
    }
    auto beginDrag = [&](engine::IBeginDragHandler& h) { h.OnBeginDrag(record); };
    // Dragging starts with the press, without waiting for movement, and currentDragging is set
    // below whether or not the object has a drag handler.
    Execute<engine::IBeginDragHandler>(d.currentPressed.get(), beginDrag);
    Execute<engine::IBeginDragHandler>(second, beginDrag);
    record.pointerDrag = d.currentPressed.get();
    d.currentDragging = d.currentPressed.get();
}

void InputModule::Release(ControllerData& d, GameObject* second)
{
    EventData& record = *d.pointerEvent;
    // End of drag and drop come before pointer up, while currentPressed and pointerPress are still
    // set. With nothing held the method sends no event.
    if (GameObject* dragging = d.currentDragging.get()) {
        record.current = dragging;
        auto endDrag = [&](engine::IEndDragHandler& h) { h.OnEndDrag(record); };
        Execute<engine::IEndDragHandler>(dragging, endDrag);
        Execute<engine::IEndDragHandler>(second, endDrag);
        // The drop goes to what the pointer is over now, not to the dragged object.
        if (GameObject* point = d.currentPoint.get())
            ExecuteHierarchy<engine::IDropHandler>(point, [&](engine::IDropHandler& h) { h.OnDrop(record); });
        record.pointerDrag = nullptr;
        d.currentDragging = nullptr;
    }
    if (GameObject* pressed = d.currentPressed.get()) {
        record.current = pressed;
        auto up = [&](engine::IPointerUpHandler& h) { h.OnPointerUp(record); };
        Execute<engine::IPointerUpHandler>(pressed, up);
        Execute<engine::IPointerUpHandler>(second, up);
        record.rawPointerPress = nullptr;
        record.pointerPress = nullptr;
        d.currentPressed = nullptr;
    }
}

void InputModule::UpdateSelection(ControllerData& d)
{
    engine::EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    d.pointerEvent->current = selected;
    engine::BaseEventData& data = GetBaseEventData();
    // Sent in each frame while something is selected; an input field takes its typing from this
    // event.
    Execute<engine::IUpdateSelectedHandler>(selected,
                                            [&](engine::IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

void InputModule::ControllerPass()
{
    // Set in each frame, so a change of layerMask takes effect with the next pass.
    if (engine::PhysicsRaycaster* r = raycaster.get()) r->eventMask = layerMask;
    // A handler may register or drop a controller: walk a copy of the list.
    std::vector<ControllerBase*> controllers;
    for (const auto& entry : _controllerData) controllers.push_back(entry.first);
    for (ControllerBase* controller : controllers) {
        // An earlier controller's handlers may have removed this one, so its address is looked up
        // before it is used.
        auto it = std::find_if(_controllerData.begin(), _controllerData.end(),
                               [controller](const auto& entry) { return entry.first == controller; });
        if (it == _controllerData.end()) continue;
        // The copy keeps the data alive when a handler removes the controller. A controller
        // removed and added again has new data, so `registered` is false for it too and the rest
        // of this pass is skipped.
        const std::shared_ptr<ControllerData> keep = it->second;
        ControllerData& d = *keep;
        // A handler may take the controller away (a button that closes its menu):
        // what is left of its pass is skipped.
        auto registered = [&] { return DataOf(controller) == keep.get(); };
        GameObject* own = controller->gameObject();
        PointerStep(d, controller);
        // Press comes before release, so a button that goes down and up within one frame still
        // makes a full press.
        if (registered() && controller->ButtonDown()) Press(d, own);
        if (registered() && controller->ButtonUp()) Release(d, own);
        if (!registered()) continue;
        if (GameObject* dragging = d.currentDragging.get()) {
            d.pointerEvent->current = d.currentPressed.get();
            auto drag = [&](engine::IDragHandler& h) { h.OnDrag(*d.pointerEvent); };
            Execute<engine::IDragHandler>(dragging, drag);
            Execute<engine::IDragHandler>(own, drag);
        }
        UpdateSelection(d);
    }
}

void InputModule::HeadMousePass()
{
    if (!gazeControllerData) return;
    ControllerData& d = *gazeControllerData;
    // A null controller makes PointerStep aim by the head's camera.
    PointerStep(d, nullptr);
    if (engine::Input::GetMouseButtonDown(0)) Press(d, d.currentPoint.get());
    if (engine::Input::GetMouseButtonUp(0)) Release(d, d.currentPoint.get());
    UpdateSelection(d);
}

void InputModule::GazePass()
{
    if (!gazeControllerData) return;
    ControllerData& d = *gazeControllerData;
    PointerStep(d, nullptr);
    engine::Selectable* s = nullptr;
    if (GameObject* point = d.currentPoint.get()) {
        s = point->GetComponentInParent<engine::Selectable>();
        engine::Image* circle = gazeCircle.get();
        // The circle is also the timer: its fill grows by the seconds of each frame, so 25 frames
        // of 0.02 bring it to 0.5. Passing GAZE_DWELL arms a press and empties the circle. Without
        // a circle no time is counted.
        if (s && s == lastSelectable.get()) {
            if (circle) {
                circle->setFillAmount(circle->fillAmount() + engine::Time::deltaTime());
                if (circle->fillAmount() > GAZE_DWELL) {
                    bGazeDownEnabled = true;
                    circle->setFillAmount(0.0f);
                }
            }
        } else if (circle) {
            // A new target, or one with no Selectable, starts from zero; it becomes lastSelectable
            // below and counts from the next frame.
            bGazeDownEnabled = false;
            circle->setFillAmount(0.0f);
        }
        lastSelectable = s;
    }
    // Release stands before Press, so a press made in one frame ends in the next at the earliest.
    // Taking bGazeDownEnabled back here stops a second press in the same frame; the next one needs
    // a new dwell.
    if (bGazeUpEnabled && pressedSelectable.get()) {
        Release(d, d.currentPoint.get());
        bGazeUpEnabled = false;
        pressedSelectable = nullptr;
        bGazeDownEnabled = false;
    }
    if (bGazeDownEnabled && s) {
        Press(d, d.currentPoint.get());
        bGazeUpEnabled = true;
        pressedSelectable = s;
    }
    UpdateSelection(d);
}

}  // namespace orvex::ArcwellGUI

ENGINE_DORMANT_COMPONENT(orvex::ArcwellGUI::InputModule,
                         "only a curved canvas adds it to its event system, and no canvas of the game is curved");
