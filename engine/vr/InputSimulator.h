#pragma once

#include "engine/core/Component.h"
#include "engine/vr/KeyCode.h"

namespace engine {

// The interaction toolkit's desktop stand-in for a headset: which keys walk
// the simulated body. The keys are plain data; a developer script that moves
// a rig by keys reads them here, so a scene can remap its walk in one place.
class InputSimulator : public Component {
public:
    KeyCode moveForward = KeyCode::W;
    KeyCode moveBackward = KeyCode::S;
    KeyCode moveLeft = KeyCode::A;
    KeyCode moveRight = KeyCode::D;
};

}  // namespace engine
