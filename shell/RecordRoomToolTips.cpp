/*
 * Builds the tips on both controllers first and connects them to the room in a second step,
 * because the tips are made from the rig alone. The placing function returns one tips component
 * per hand, and the linking function walks the list the room holds, gives its own kind of tips
 * their room and sleeve arranger, and resets them.
 */
#include "shell/RecordRoomToolTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vr/XRRig.h"
#include "shell/Room_SceneManager.h"
#include "ui/recordroom/Util_ControllerToolTips.h"
#include "ui/recordroom/Util_ObjectTooltip.h"

#include <array>
#include <string>

namespace orvex {

namespace {

// The array's size comes from the tips class, and the index of a name also sets the height of its
// tip.
constexpr std::array<const char*, Util_ControllerToolTips::ELEMENTS> TIP_OBJECTS = {
    "TriggerTooltip", "GripTooltip", "TouchpadTooltip", "ButtonOneTooltip", "ButtonTwoTooltip", "StartMenuTooltip"};

}  // namespace

std::vector<engine::ControllerTooltips*> PlaceRecordRoomToolTips(engine::XRRig& rig)
{
    std::vector<engine::ControllerTooltips*> placed;
    // Left comes before right, so the returned list holds the left controller's tips at index 0
    // and the right's at index 1.
    for (auto hand : {engine::HandSide::Left, engine::HandSide::Right}) {
        engine::GameObject* controller = rig.controller(hand)->gameObject();
        for (std::size_t i = 0; i < TIP_OBJECTS.size(); ++i) {
            engine::GameObject* tip = engine::GameObject::CreateChild(controller, TIP_OBJECTS[i]);
            // Tips stack upwards in steps of 0.02 from the controller's origin: index 0 sits at
            // height 0, index 5 at 0.10.
            tip->transform()->SetLocalPosition(engine::Vector3(0.06f, 0.02f * static_cast<float>(i), 0.0f));
            auto* line = tip->AddComponent<Util_ObjectTooltip>();
            line->m_buttonMarker = engine::GameObject::CreateChild(tip, "Marker")->transform();
        }
        auto* tips = controller->AddComponent<Util_ControllerToolTips>();
        // Both sets follow the order of the tip objects, so the third text, for example, belongs
        // to the touchpad.
        tips->m_WalkingTexts = {"Select", "", "Walk", "Room menu", "Tool tips", ""};
        tips->m_MusicTexts = {"Select", "Take a record", "Previous / next", "Play", "Tool tips", ""};
        placed.push_back(tips);
    }
    return placed;
}

void LinkRecordRoomToolTips(Room_SceneManager& room)
{
    for (engine::ControllerTooltips* tips : room.m_controllersToolTips) {
        // The room's list is typed by the engine's base class; an entry of another kind, or a null
        // one, is skipped.
        auto* own = dynamic_cast<Util_ControllerToolTips*>(tips);
        if (!own) continue;
        own->m_RoomManager = &room;
        own->m_arranger = room.m_sleeveArranger;
        // The reset comes after both pointers are set, so it runs with the room and arranger
        // already in place.
        own->ResetTooltip();
    }
}

}  // namespace orvex
