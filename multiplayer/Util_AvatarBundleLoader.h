#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace orvex {

// The default body's inverse-kinematics solver, as the bundle carries it:
// the game hands it the motion of the platform under the player; the body
// itself is solved by the avatar package, so this records what it is given.
class AvatarBodySolver : public engine::Behaviour {
public:
    struct PlatformMove {
        engine::Vector3 deltaPosition;
        engine::Quaternion deltaRotation;
        engine::Vector3 pivot;
    };
    std::vector<PlatformMove> moves;
    void OnPlatformMove(const engine::Vector3& deltaPosition, const engine::Quaternion& deltaRotation,
                        const engine::Vector3& pivot)
    {
        moves.push_back({deltaPosition, deltaRotation, pivot});
    }
    // Lets bundles name "AvatarBodySolver" among an object's components.
    static void RegisterBundleReader();
};

// Loads the default body avatar from the bundle shipped with the game, hangs
// its head and hand anchors on the rig's followers and tells its solver when
// the platform under the player moves.
class Util_AvatarBundleLoader : public engine::Behaviour {
public:
    static constexpr const char* BUNDLE_PATH = "/OrvexAvatars/orvextullavanilla";

    engine::Handle<engine::Transform> m_PlatformTransform;
    engine::Handle<engine::Transform> m_HeadSetFollower;
    engine::Handle<engine::Transform> m_LeftHandFollower;
    engine::Handle<engine::Transform> m_RightHandFollower;
    engine::Handle<AvatarBodySolver> ik;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation = engine::Quaternion::identity;
    engine::Handle<engine::GameObject> avatarInstance;
    engine::Handle<engine::Transform> headAnchor;
    engine::Handle<engine::Transform> leftHandAnchor;
    engine::Handle<engine::Transform> rightHandAnchor;
    engine::Vector3 _headSavePos;
    engine::Vector3 _leftHandSavePos;
    engine::Vector3 _rightHandSavePos;

    static void SetLayerRecursively(engine::GameObject* obj, int layer);
    engine::Routine ResetAnchorPos();

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace orvex
