#pragma once

#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;

// Finds the widgets of its canvas under a pointer. A pointer's world ray (or
// the event camera's ray through its screen position) is met with each
// widget's plane; a widget is hit where the point lies inside its rect, it is
// a raycast target, active and enabled, facing the ray (unless
// ignoreReversedGraphics is off), within blockingDistance, every canvas group
// above it blocks raycasts and every raycast filter above it says valid.
// Hits are reported front first: later in the hierarchy draws on top.
class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;
    float maxDistance = 1e30f;

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // The canvas's world camera, else the main camera (none for overlay canvases).
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    BaseRaycaster* rootRaycaster() override;

    Canvas* canvas() const;
};

}  // namespace engine
