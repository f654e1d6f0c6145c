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

    // The segment colliders a rail's contacts are counted on: one per gap
    // between two points until the rail work builds the real colliders.
    int TotalColliders() const { return targetOptional.size() > 1 ? static_cast<int>(targetOptional.size()) - 1 : 0; }
    // The object holding the segment colliders; null until they are built.
    engine::GameObject* collidersObject() const { return m_collidersObject; }

private:
    engine::GameObject* m_collidersObject = nullptr;
};

}  // namespace orvex
