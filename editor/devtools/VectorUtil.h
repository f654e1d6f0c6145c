#pragma once

#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"

namespace orvex {

struct VectorUtil {
    static engine::Vector4 ToVector(const engine::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
};

}  // namespace orvex
