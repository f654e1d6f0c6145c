#pragma once

#include "engine/core/Behaviour.h"
#include "modes/SpinCalculator.h"

namespace orvex {

class GameControlManager;
class TrackController;

// The spin event generator on its own child of the track: outside spin and
// spiral play it switches its object off, so the track controller finds no
// active generator and queues no turns.
class SpinCalculatorComponent : public engine::Behaviour {
public:
    SpinControl::SpinCalculator calculator;

    // The play's settings as the generator reads them, from the settings
    // object and the driver (when they exist).
    static SpinControl::SpinCalculatorContext CurrentContext(const GameControlManager* driver);
    void Init(const GameControlManager* driver) { calculator.Init(CurrentContext(driver)); }

protected:
    void Awake() override;
};

// Loading: the turns of the chart go to the driver's spin queue, and the
// driver takes the tilt step and bound of the generator.
void QueueSpinEvents(TrackController& track, GameControlManager& driver, const NoteMap* notes,
                     const std::vector<Crouch>* crouches, const std::vector<Slide>* slides,
                     const std::vector<Square>* squares, const std::vector<Triangle>* triangles);

}  // namespace orvex
