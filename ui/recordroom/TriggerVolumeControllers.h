#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/WidgetEvent.h"

namespace orvex {

// A trigger that raises its scene event when an object tagged "Finish" enters.
class TriggerVolumeControllers : public engine::Behaviour {
public:
    engine::WidgetEvent<> theEvent;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace orvex
