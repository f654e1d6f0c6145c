#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Gradient.h"

namespace orvex {

// Runs a coloured segment along a line: the segment's colour keys ride over
// the line's own gradient, moving down it at `speed` and wrapping round.
class LineGradient : public engine::Behaviour {
public:
    engine::Gradient GradientSegment;
    float SegmentLen = 0.2f;
    float speed = 0.3f;
    engine::Gradient newGradient;
    engine::Gradient GradientBackground;
    float front = 0.0f;
    float back = 0.0f;
    std::vector<engine::GradientColorKey> keys;
    int nSegKeys = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void PlaceSegment();
};

}  // namespace orvex
