#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, local to its parent, and the
// world pose they make through the hierarchy. The world matrix is
// parent.localToWorld * TRS(local); the world rotation is the product of the
// local rotations; a rotated parent with non-uniform scale shears, which
// lossyScale() can only approximate (it is exact without shear).
//
// The world pose is kept once computed until any transform anywhere changes
// (one counter for all of them), so the many reads of a frame phase in which
// nothing moves (sweep tests, the physics step) each cost a lookup; the
// values are the same as computed afresh. It is kept in a block of its own,
// made on the first read and let go when the object leaves the active
// hierarchy: the many objects built ahead and not read yet (a song's notes)
// carry none.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& v)
    {
        m_localPosition = v;
        Moved();
    }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& q)
    {
        m_localRotation = q.normalized();
        Moved();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e)
    {
        m_localRotation = Quaternion::Euler(e);
        Moved();
    }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& s)
    {
        m_localScale = s;
        Moved();
    }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& world) { SetRotation(Quaternion::Euler(world)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // World scale read from the world matrix without its rotation.
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::right, v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::up, v)); }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }

    // Points: full matrix. Directions: rotation only. Vectors: rotation and scale.
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    // Turns the position and the rotation by `angle` degrees about the world
    // axis through `point`.
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    // Forward towards the target, up as close to worldUp as it can be; nothing
    // happens when the target is at the position.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);

    Transform* parent() const { return m_parent; }
    // Re-parents (null: to the scene root). With worldPositionStays the world
    // position, rotation and (as far as it can) scale are kept; else the local
    // values are. A parent inside this transform's own subtree is refused.
    // Moving under an inactive parent (or out from under one) runs OnDisable
    // (or Awake/OnEnable) as activation does.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    std::size_t childCount() const { return children().size(); }
    // Throws std::out_of_range for a bad index.
    Transform* GetChild(std::size_t index) const;
    // A child by name, or a path "a/b" of names, or null.
    Transform* Find(const std::string& path) const;
    // True for itself and for any descendant of `parent`.
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Transforms are never copied on their own; Instantiate copies their pose.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

    Transform() = default;

    // Counters for caches of derived values: the pose one moves with every
    // change of any local pose or parent, the hierarchy one with every change
    // of a parent only (and stamps the transform that changed).
    static std::uint64_t poseEpoch() { return s_poseEpoch; }
    static std::uint64_t hierarchyEpoch() { return s_hierarchyEpoch; }
    // No transform from this one up to its root has changed its parent since
    // hierarchyEpoch() read `epoch`.
    bool ParentsUnchangedSince(std::uint64_t epoch) const
    {
        for (const Transform* t = this; t; t = t->m_parent)
            if (t->m_parentStamp > epoch) return false;
        return true;
    }

private:
    friend class GameObject;
    friend class detail::World;

    // Every change of a local pose or a parent makes every kept world pose stale.
    static void Moved() { ++s_poseEpoch; }
    // This transform's parent changed: what was found by walking up from it
    // (or from anything below it) is stale too.
    void Reparented()
    {
        m_parentStamp = ++s_hierarchyEpoch;
        Moved();
    }
    // What the world pose was computed to, and when.
    struct WorldPose {
        Matrix4x4 matrix;
        Quaternion rotation;
        Vector3 lossyScale;
        std::uint64_t stamp = 0;      // the epoch matrix and rotation were computed in
        bool lossyScaleKept = false;  // lossyScale belongs to the pose of `stamp`
    };
    // The world matrix and rotation, computed when stale. Read on the main
    // thread only, as every pose is.
    const WorldPose& UpdateWorldPose() const;
    // The object left the active hierarchy; a later read computes the same
    // values afresh.
    void ForgetWorldPose() { m_pose.reset(); }

    // Most transforms are leaves: their list of children is made with the first.
    const std::vector<Transform*>& children() const { return m_children ? *m_children : s_noChildren; }
    std::vector<Transform*>& childrenToChange()
    {
        if (!m_children) m_children = std::make_unique<std::vector<Transform*>>();
        return *m_children;
    }

    Vector3 m_localPosition = Vector3::zero;
    Quaternion m_localRotation = Quaternion::identity;
    Vector3 m_localScale = Vector3::one;
    Transform* m_parent = nullptr;
    std::unique_ptr<std::vector<Transform*>> m_children;
    static inline const std::vector<Transform*> s_noChildren;

    static inline std::uint64_t s_poseEpoch = 1;
    static inline std::uint64_t s_hierarchyEpoch = 1;
    std::uint64_t m_parentStamp = 0;  // the hierarchy epoch of the last change of m_parent
    mutable std::unique_ptr<WorldPose> m_pose;
};

}  // namespace engine
