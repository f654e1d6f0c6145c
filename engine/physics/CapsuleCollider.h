#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z) with total
// `height` including both caps. The height scales with that axis of the lossy
// scale, the radius with the larger of the other two; a height below twice the
// radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& c)
    {
        m_center = c;
        SettingsChanged();
    }
    float radius() const { return m_radius; }
    void SetRadius(float r)
    {
        m_radius = r;
        SettingsChanged();
    }
    float height() const { return m_height; }
    void SetHeight(float h)
    {
        m_height = h;
        SettingsChanged();
    }
    int direction() const { return m_direction; }
    // Values outside 0..2 are kept to the nearest axis.
    void SetDirection(int axis)
    {
        m_direction = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
        SettingsChanged();
    }

    Shape worldShape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace engine
