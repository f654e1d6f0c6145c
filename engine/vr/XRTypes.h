#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Which hand a controller is held in.
enum class HandSide { Left = 0, Right = 1 };

inline constexpr int kHandCount = 2;
inline constexpr int HandIndex(HandSide hand) { return static_cast<int>(hand); }
inline constexpr HandSide OtherHand(HandSide hand) { return hand == HandSide::Left ? HandSide::Right : HandSide::Left; }

// The physical buttons of a controller. ButtonOne is the lower face button
// (A on the right hand, X on the left), ButtonTwo the upper one (B / Y).
enum class ControllerButton {
    Trigger,
    Grip,
    ButtonOne,
    ButtonTwo,
    Thumbstick,  // stick click
    Touchpad,    // pad press
    StartMenu,
};
inline constexpr int kControllerButtonCount = 7;

// A button choice as components name it ("activate the pointer on button one
// press"); None means the component reacts to no button at all.
enum class ButtonAlias {
    None,
    TriggerPress,
    GripPress,
    ButtonOnePress,
    ButtonTwoPress,
    ThumbstickPress,
    TouchpadPress,
    StartMenuPress,
};

// The button an alias stands for; false for None.
bool ButtonOfAlias(ButtonAlias alias, ControllerButton& button);

// Controller bit mask of the runtime's vibration call.
enum class ControllerMask : uint32_t { None = 0, LTouch = 1, RTouch = 2, Touch = 3 };

// Headset model family. The game compares the first standalone model against
// the number 8 (graphics defaults, score flags), so that value is fixed here.
enum class HeadsetType : int {
    Unknown = 0,
    Rift = 1,
    RiftS = 2,
    GenericPC = 3,
    PSVR = 4,
    Quest = 8,
    Quest2 = 9,
    QuestPro = 10,
    Quest3 = 11,
};

// Where tracking space has its origin: on the floor under the player or at the
// eyes when the runtime was last recentred.
enum class TrackingOrigin { FloorLevel, EyeLevel };

// How a PC runtime lays out its space: seated (origin at the seated zero pose)
// or standing (origin on the floor of the play area).
enum class TrackingSpace { Seated, Standing };

enum class FoveationLevel { Off = 0, Low = 1, Medium = 2, High = 3, HighTop = 4 };

// A position and rotation, in tracking space unless said otherwise.
struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

}  // namespace engine
