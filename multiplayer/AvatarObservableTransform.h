#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/NetworkView.h"

namespace orvex {

class OrvexSessionPlayer;

// A room player's simple avatar: streams the head and hand poses and moves
// the avatar's parts smoothly toward the latest ones. The owner's session
// player writes the poses from its rig; other copies take them from the
// stream. Nothing moves and nothing streams while the player is in a song.
class AvatarObservableTransform : public engine::Behaviour, public engine::StreamObserver {
public:
    engine::Handle<engine::Transform> headTransform;
    engine::Handle<engine::Transform> leftHandTransform;
    engine::Handle<engine::Transform> rightHandTransform;
    engine::Handle<OrvexSessionPlayer> sessionPlayer;
    float SmoothingDelay = 5.0f;

    engine::Vector3 correctPlayerPosHead;
    engine::Quaternion correctPlayerRotHead = engine::Quaternion::identity;
    engine::Vector3 correctPlayerPosLeftHand;
    engine::Quaternion correctPlayerRotLeftHand = engine::Quaternion::identity;
    engine::Vector3 correctPlayerPosRightHand;
    engine::Quaternion correctPlayerRotRightHand = engine::Quaternion::identity;

    const engine::Vector3& CorrectPlayerPosHead() const { return correctPlayerPosHead; }
    void SetCorrectPlayerPosHead(const engine::Vector3& v) { correctPlayerPosHead = v; }
    const engine::Quaternion& CorrectPlayerRotHead() const { return correctPlayerRotHead; }
    void SetCorrectPlayerRotHead(const engine::Quaternion& v) { correctPlayerRotHead = v; }
    const engine::Vector3& CorrectPlayerPosLeftHand() const { return correctPlayerPosLeftHand; }
    void SetCorrectPlayerPosLeftHand(const engine::Vector3& v) { correctPlayerPosLeftHand = v; }
    const engine::Quaternion& CorrectPlayerRotLeftHand() const { return correctPlayerRotLeftHand; }
    void SetCorrectPlayerRotLeftHand(const engine::Quaternion& v) { correctPlayerRotLeftHand = v; }
    const engine::Vector3& CorrectPlayerPosRightHand() const { return correctPlayerPosRightHand; }
    void SetCorrectPlayerPosRightHand(const engine::Vector3& v) { correctPlayerPosRightHand = v; }
    const engine::Quaternion& CorrectPlayerRotRightHand() const { return correctPlayerRotRightHand; }
    void SetCorrectPlayerRotRightHand(const engine::Quaternion& v) { correctPlayerRotRightHand = v; }

    // Head, left hand, right hand: three floats of position, four of
    // rotation each. A segment without them (the sides disagree for a moment
    // on whether the player is in a song) is read as nothing.
    void OnSerializeView(engine::RoomStream& stream) override;

    static constexpr int STREAM_ITEMS = 21;

protected:
    void Start() override;
    void Update() override;

private:
    bool PlayerInGame() const;
};

// Pins its object to a head, each frame after all updates.
class AvatarHeadFollower : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> playerHead;

protected:
    void LateUpdate() override;
};

// Warns, once made, when its networked object does not list `component`
// among the streams it observes.
void WarnUnlessObserved(engine::Behaviour& component, engine::StreamObserver* stream, const std::string& what);

}  // namespace orvex
