#pragma once

#include <vector>

#include "charts/Note.h"
#include "engine/core/Behaviour.h"

namespace orvex {

// The line of a rail note: for now it only draws its line renderer through
// the rail's points in the object's local space. Smoothing, the segment
// colliders and the rings come with the rail work.
class Game_LineWaveCustom : public engine::Behaviour {
public:
    std::vector<Note::Point> targetOptional;
    float traceWidth = 0.3f;

    // Draws the line through `targetOptional` (adds the line renderer when missing).
    void BuildLine();
};

}  // namespace orvex
