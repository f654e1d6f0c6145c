/*
 * Turns local poses into world poses and back through the parent chain, and keeps the child lists
 * and the scene's root list in step with the parent links. World setters convert their value with
 * the parent's pose, store it as local and call Moved, which advances one shared counter. The next
 * read in UpdateWorldPose then finds an old stamp and computes again. SetParent hands its list
 * edits to the World as a callback, and the lookups by name and index walk those same lists.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace engine {

// The climb stops at the first ancestor whose stamp is current, so reading many children of one
// parent computes the parent once. A new block has stamp 0 while the counter starts at 1, so it is
// computed on first use.
const Transform::WorldPose& Transform::UpdateWorldPose() const
{
    if (!m_pose) m_pose = std::make_unique<WorldPose>();
    WorldPose& pose = *m_pose;
    if (pose.stamp == s_poseEpoch) return pose;
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    if (m_parent) {
        const WorldPose& up = m_parent->UpdateWorldPose();
        pose.matrix = up.matrix * local;
        // Normalizing at each level keeps rounding errors from growing down a deep hierarchy.
        pose.rotation = (up.rotation * m_localRotation).normalized();
    } else {
        pose.matrix = local;
        pose.rotation = m_localRotation;
    }
    pose.stamp = s_poseEpoch;
    // The scale is derived from the matrix, so it goes stale with it; lossyScale() fills it in
    // again when asked.
    pose.lossyScaleKept = false;
    return pose;
}

Matrix4x4 Transform::localToWorldMatrix() const { return UpdateWorldPose().matrix; }

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const
{
    // Needs the parent's matrix only, so reading a position makes no pose block for this
    // transform.
    return m_parent ? m_parent->localToWorldMatrix().MultiplyPoint3x4(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& world)
{
    m_localPosition = m_parent ? m_parent->worldToLocalMatrix().MultiplyPoint3x4(world) : world;
    Moved();
}

Quaternion Transform::rotation() const { return UpdateWorldPose().rotation; }

void Transform::SetRotation(const Quaternion& world)
{
    // World is parent * local, so local is the parent's inverse * world, in that order.
    m_localRotation = (m_parent ? Quaternion::Inverse(m_parent->rotation()) * world : world).normalized();
    Moved();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r)
{
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::lossyScale() const
{
    if (!m_parent) return m_localScale;
    const WorldPose& pose = UpdateWorldPose();
    if (pose.lossyScaleKept) return pose.lossyScale;
    // Take the rotation out of the world matrix; what is left is the scale
    // (with its signs), plus shear when a rotated parent scales unevenly.
    Matrix4x4 unrotate = Matrix4x4::Rotate(Quaternion::Inverse(pose.rotation));
    Matrix4x4 s = unrotate * pose.matrix;
    // Without shear the diagonal is the whole scale: a child scaled 3 in x under an unrotated
    // parent scaled 2 reads 6.
    m_pose->lossyScale = {s(0, 0), s(1, 1), s(2, 2)};
    m_pose->lossyScaleKept = true;
    return m_pose->lossyScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    // Self follows the rotated axes but ignores scale: moving by 1 covers one world unit even
    // under a parent scaled 2.
    if (relativeTo == Space::World)
        SetPosition(position() + translation);
    else
        SetPosition(position() + TransformDirection(translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo)
{
    Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(m_localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo)
{
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle)
{
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned, then added back: half a turn about the up axis through
    // the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    Vector3 dir = worldPosition - position();
    // Compares a squared length, so targets nearer than 1e-6 leave the rotation as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent) return;
    GameObject* go = gameObject();
    // A destroy request alone does not block the move; the state must also have reached
    // Destroying.
    if (go->destroyRequested() && go->m_destroyState >= detail::DestroyState::Destroying) {
        Log::Error("Cannot re-parent " + go->name() + ": it is being destroyed");
        return;
    }
    if (parent) {
        // IsChildOf is true for the transform itself, so this refuses being its own parent too. A
        // cycle would make every walk up the parents endless.
        if (parent->IsChildOf(this)) {
            Log::Error("Cannot make " + parent->gameObject()->name() + " the parent of " + go->name() +
                       ": it is inside its own subtree");
            return;
        }
        if (parent->gameObject()->m_destroyState >= detail::DestroyState::Destroying) {
            Log::Error("Cannot parent " + go->name() + " to " + parent->gameObject()->name() +
                       ": it is being destroyed");
            return;
        }
    }
    // Read before any link changes; afterwards the same calls would answer through the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    // The captures are references to this call's locals, so the World has to run the change before
    // SetParent returns.
    auto change = [&] {
        if (m_parent) {
            // A transform is listed in one place: its parent's children, or the scene's roots when
            // it has no parent. The old entry goes before m_parent is overwritten, as m_parent
            // tells which list holds it.
            detail::EraseOne(m_parent->childrenToChange(), this);
        } else if (go->m_scene) {
            detail::EraseOne(go->m_scene->roots, go);
        }
        m_parent = parent;
        Reparented();
        if (parent)
            parent->childrenToChange().push_back(this);
        else if (go->m_scene)
            go->m_scene->roots.push_back(go);
        if (worldPositionStays) {
            // The setters convert through m_parent, which must already be the new parent here.
            SetPosition(worldPos);
            SetRotation(worldRot);
            Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one;
            // A world scale of 6 under a parent scale of 3 becomes 2. A parent scale of 0 cannot
            // be undone, so the world value is taken as it is instead of dividing by zero.
            auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
            m_localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                            divide(worldScale.z, parentScale.z)};
            // m_localScale was written directly, past its setter, so the counter has to be
            // advanced by hand.
            Moved();
        }
    };
    // Passed by reference: the move captures too much to travel inside a
    // function object without a heap block of its own, once per re-parent.
    detail::World::get().Reparent(this, parent, std::ref(change));
}

Transform* Transform::root() const
{
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(std::size_t index) const
{
    const std::vector<Transform*>& list = children();
    if (index >= list.size())
        throw std::out_of_range("Transform child index " + std::to_string(index) + " out of bounds");
    return list[index];
}

Transform* Transform::Find(const std::string& path) const
{
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* child : children()) {
        if (child->gameObject()->name() != head || child->gameObject()->isDestroyed()) continue;
        if (slash == std::string::npos) return child;
        // For "a/b" the head is "a" and the child searches for "b". If that fails the loop goes
        // on, so a second child named "a" still gets its turn.
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* parent) const
{
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == parent) return true;
    return false;
}

void Transform::DetachChildren()
{
    // A copy, because each SetParent removes an entry from the live list.
    std::vector<Transform*> list = children();
    for (Transform* child : list) child->SetParent(nullptr, true);
}

std::size_t Transform::GetSiblingIndex() const
{
    if (m_parent) {
        const auto& s = m_parent->children();
        return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
    }
    GameObject* go = gameObject();
    // Without a parent or a scene there is no list to be in, and the index reads 0.
    if (!go->m_scene) return 0;
    auto& roots = go->m_scene->roots;
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

namespace {
// The index counts after the removal: moving A to 2 in A, B, C gives B, C, A. Larger values are
// clamped to the end, and an item not in the list changes nothing.
template <class T>
void MoveTo(std::vector<T>& list, T item, std::size_t index)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
}
}  // namespace

// No pose depends on the order of siblings, so neither counter is advanced.
void Transform::SetSiblingIndex(std::size_t index)
{
    if (m_parent) {
        MoveTo(m_parent->childrenToChange(), this, index);
    } else if (GameObject* go = gameObject(); go->m_scene) {
        MoveTo(go->m_scene->roots, go, index);
    }
}

// The cast gives the largest possible index, which MoveTo clamps to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace engine
