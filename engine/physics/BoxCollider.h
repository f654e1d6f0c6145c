#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box at `center` with full `size`, both local: it turns with the object and
// each side scales with the matching axis of the lossy scale.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& c)
    {
        m_center = c;
        SettingsChanged();
    }
    Vector3 size() const { return m_size; }
    void SetSize(const Vector3& s)
    {
        m_size = s;
        SettingsChanged();
    }

    Shape worldShape() const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::one;
};

}  // namespace engine
