#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"

namespace engine {

class Teleporter;
class XRRig;

struct TeleportEventArgs {
    Vector3 destination;
    Vector3 rigPosition;  // where the rig root ends up
};

// Moves the player: the rig root is placed so the player's feet (the headset
// over the floor, with `headsetPositionCompensation`, else the rig origin)
// land on the destination. The scene's rig is used unless `rig` names one.
class Teleporter : public Behaviour {
public:
    using TeleportEvent = Event<Teleporter&, const TeleportEventArgs&>;

    XRRig* rig = nullptr;
    bool headsetPositionCompensation = true;

    TeleportEvent Teleporting, Teleported;

    // With a rotation the rig turns to it (about its origin) before moving.
    // False when there is no rig to move.
    bool ForceTeleport(const Vector3& destination, std::optional<Quaternion> rotation = std::nullopt);

    Teleporter() = default;
    Teleporter(const Teleporter& other) = default;
};

}  // namespace engine
