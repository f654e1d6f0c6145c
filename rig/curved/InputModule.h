#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/StandaloneInputModule.h"
#include "rig/curved/ArcwellGUI.h"

namespace orvex::ArcwellGUI {

class ControllerBase;

// A pointer record that also says which object the event in flight is for
// and which controller (none for the head) it came from.
class EventData : public engine::PointerEventData {
public:
    using engine::PointerEventData::PointerEventData;
    engine::Handle<engine::GameObject> current;
    ControllerBase* controller = nullptr;
    void Reset() override;
};

// Drives the event system from VR pointers: a disabled interface camera that
// it moves, each frame, to each controller (or to the head) and casts through
// the centre of. With the mouse, or with no curved canvas, it is the standard
// module. One per scene.
class InputModule : public engine::StandaloneInputModule {
public:
    struct ControllerData {
        std::shared_ptr<EventData> pointerEvent;
        engine::Handle<engine::GameObject> currentPoint;
        engine::Handle<engine::GameObject> currentPressed;
        engine::Handle<engine::GameObject> currentDragging;
    };

    static inline const char* UI_CAMERA_NAME = "UI Camera";
    static inline const char* GAZE_TEMPLATE = "GazeControl";
    static inline const char* GAZE_CIRCLE = "GazeCircle";
    static inline const char* VR_MOUSE_TEMPLATE = "VRMouse";
    static constexpr float GAZE_DWELL = 0.99f;

    static InputModule* instance() { return _instance; }

    static constexpr int UI_LAYER = 5;
    // What the interface camera's physics raycaster sees of the scene. The
    // interface layer is left out: the curved canvases' collider surfaces lie
    // on it, and a pointer that stopped on one would never reach a widget.
    std::uint32_t layerMask = engine::Physics::DefaultRaycastLayers & ~(1u << UI_LAYER);
    engine::Handle<ArcwellGUI> myArcwellGUI;
    engine::Handle<engine::Camera> UICamera;
    engine::Handle<engine::Camera> HMDCamera;
    engine::Handle<engine::GameObject> gazeControl;
    engine::Handle<engine::GameObject> vrMouseControl;
    engine::Handle<engine::PhysicsRaycaster> raycaster;
    std::unique_ptr<ControllerData> gazeControllerData;
    engine::Handle<engine::Image> gazeCircle;
    engine::Handle<engine::Selectable> lastSelectable;
    engine::Handle<engine::Selectable> pressedSelectable;
    bool bGazeDownEnabled = false;
    bool bGazeUpEnabled = false;

    // Each controller once, in the order they registered.
    void AddController(ControllerBase* controller);
    void RemoveController(ControllerBase* controller);
    const ControllerData* DataOf(const ControllerBase* controller) const;
    int controllerCount() const { return static_cast<int>(_controllerData.size()); }

    void Process() override;

    // The pointer templates the gaze and head-mouse set-ups instantiate,
    // registered on first need: "GazeControl" (with its radial "GazeCircle")
    // and "VRMouse".
    static engine::GameObject* GazeControlTemplate();
    static engine::GameObject* VRMouseTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetUpCamera();
    void PointerStep(ControllerData& d, ControllerBase* controller);
    void Press(ControllerData& d, engine::GameObject* second);
    void Release(ControllerData& d, engine::GameObject* second);
    void UpdateSelection(ControllerData& d);
    void Select(engine::GameObject* go, EventData& data);
    void ControllerPass();
    void HeadMousePass();
    void GazePass();

    static inline InputModule* _instance = nullptr;
    // Shared, so a record stays alive through a pass whose handler drops its controller.
    std::vector<std::pair<ControllerBase*, std::shared_ptr<ControllerData>>> _controllerData;
};

}  // namespace orvex::ArcwellGUI
