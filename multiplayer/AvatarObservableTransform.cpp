/*
 * Carries a player's head and hand poses over the network and eases the avatar's parts toward
 * them. OnSerializeView sends the target poses or fills them in, and Update moves the transforms
 * toward those same fields on either side. Both pause while the session player is in a song.
 * AvatarHeadFollower works apart from this and copies a head's world pose directly.
 */
#include "multiplayer/AvatarObservableTransform.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "multiplayer/OrvexSessionPlayer.h"

#include <algorithm>

namespace orvex {

void WarnUnlessObserved(engine::Behaviour& component, engine::StreamObserver* stream, const std::string& what)
{
    auto* view = component.gameObject()->GetComponent<engine::NetworkView>();
    // A missing view gives an empty list, so it leads to the warning as well.
    const auto& observed = view ? view->observedComponents : std::vector<engine::StreamObserver*>{};
    if (std::find(observed.begin(), observed.end(), stream) != observed.end()) return;
    engine::Log::Warning(what + " is not observed by its view: its stream exchange will not be used");
}

bool AvatarObservableTransform::PlayerInGame() const
{
    OrvexSessionPlayer* player = sessionPlayer.get();
    // Without a session player the avatar counts as not in a song, and keeps moving and streaming.
    return player && player->inGame;
}

void AvatarObservableTransform::Start() { WarnUnlessObserved(*this, this, "AvatarObservableTransform"); }

void AvatarObservableTransform::Update()
{
    if (PlayerInGame()) return;
    // With the default delay of 5, a frame of 0.02 s gives t = 0.1, a tenth of the remaining way.
    // Frames longer than 0.2 s are capped at 1, so a part cannot overshoot its target.
    const float t = std::min(engine::Time::deltaTime() * SmoothingDelay, 1.0f);
    auto follow = [t](engine::Transform* part, const engine::Vector3& pos, const engine::Quaternion& rot) {
        if (!part) return;
        part->SetLocalPosition(engine::Vector3::Lerp(part->localPosition(), pos, t));
        part->SetLocalRotation(engine::Quaternion::Lerp(part->localRotation(), rot, t));
    };
    follow(headTransform.get(), correctPlayerPosHead, correctPlayerRotHead);
    follow(leftHandTransform.get(), correctPlayerPosLeftHand, correctPlayerRotLeftHand);
    follow(rightHandTransform.get(), correctPlayerPosRightHand, correctPlayerRotRightHand);
}

void AvatarObservableTransform::OnSerializeView(engine::RoomStream& stream)
{
    if (PlayerInGame()) return;
    // The order of these arrays is the stream's layout, so sender and receiver must agree on it.
    engine::Vector3* positions[] = {&correctPlayerPosHead, &correctPlayerPosLeftHand, &correctPlayerPosRightHand};
    engine::Quaternion* rotations[] = {&correctPlayerRotHead, &correctPlayerRotLeftHand, &correctPlayerRotRightHand};
    if (stream.IsWriting()) {
        for (int i = 0; i < 3; ++i) {
            const engine::Vector3& p = *positions[i];
            const engine::Quaternion& r = *rotations[i];
            for (float v : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) stream.SendNext(v);
        }
        return;
    }
    if (stream.Count() < STREAM_ITEMS) return;
    // All values are read before any pose changes; a failed read then keeps the last poses whole
    // instead of mixing a new head with old hands.
    float v[STREAM_ITEMS];
    for (float& f : v) {
        auto read = stream.ReceiveNext<float>();
        if (!read) return;
        f = *read;
    }
    for (int i = 0; i < 3; ++i) {
        // Seven floats per part: the left hand, i = 1, takes its position from v[7] to v[9] and
        // its rotation from v[10] to v[13].
        const float* p = v + i * 7;
        *positions[i] = engine::Vector3(p[0], p[1], p[2]);
        *rotations[i] = engine::Quaternion(p[3], p[4], p[5], p[6]);
    }
}

void AvatarHeadFollower::LateUpdate()
{
    engine::Transform* head = playerHead.get();
    if (!head) return;
    transform()->SetPosition(head->position());
    transform()->SetRotation(head->rotation());
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::AvatarHeadFollower);
ENGINE_COMPONENT(orvex::AvatarObservableTransform);
