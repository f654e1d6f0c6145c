#pragma once

#include "editor/devtools/ControllerTestBase.h"
#include "engine/core/Handle.h"

namespace orvex {
class Game_Note;
}  // namespace orvex

namespace orvex::Tests {

// Logs how far the controller is from a note in the x-y plane.
class ControllCollision : public ControllerTestBase {
public:
    engine::Handle<Game_Note> gameNote;
    float GetOverlapDistance3D() const;

protected:
    void OnTriggerPress() override;
};

}  // namespace orvex::Tests
