#pragma once

#include "engine/vr/ObjectTooltip.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvex {

// An object tool tip whose marker sits at the end of its line.
class Util_ObjectTooltip : public engine::ObjectTooltip {
public:
    engine::Transform* m_buttonMarker = nullptr;

protected:
    void DrawLine() override;
};

}  // namespace orvex
