#pragma once

#include <memory>
#include <vector>

#include "engine/ui/EventSystem.h"

namespace engine {

// The standard pointer module of a screen: the mouse (Input's mouse position
// and buttons) as pointer -1. Each frame: update-selected to the selection,
// then the pointer's raycast, enter and exit, down on a press (to the first
// down handler up from the hit, selecting what it hits or clearing the
// selection), up and click on the release (click when down and up meet one
// click handler), begin drag once the pointer has moved more than the event
// system's pixel drag threshold, drag, end drag and drop, and scroll.
//
// A module with pointers of its own derives from it and replaces Process; the
// helpers below are the pieces such a module shares.
class StandaloneInputModule : public BaseInputModule {
public:
    void Process() override;

    // The pointer's state between frames (null before the first Process).
    const PointerEventData* mousePointer() const { return m_mouse.get(); }

protected:
    // A fresh base event record for this module's event system.
    BaseEventData& GetBaseEventData();
    // Clears the selection when `currentOverGo` does not lead to it.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
    // Sends update-selected to the selection; true when there was one.
    bool SendUpdateEventToSelectedObject();

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    void ProcessMousePress(PointerEventData& data, bool pressed, bool released);
    void ProcessDrag(PointerEventData& data);

    std::shared_ptr<PointerEventData> m_mouse;
    std::unique_ptr<BaseEventData> m_baseEventData;
};

}  // namespace engine
