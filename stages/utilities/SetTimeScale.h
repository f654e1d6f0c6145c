/*
 * Declares a behaviour that copies a slider's value to the global time scale every frame.
 */
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
}  // namespace engine

namespace orvex {

class SetTimeScale : public engine::Behaviour {
public:
    engine::Slider* slider = nullptr;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvex
