#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere at `center` (local). Its world radius is radius times the largest
// absolute component of the object's lossy scale.
class SphereCollider : public Collider {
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

    Shape worldShape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace engine
