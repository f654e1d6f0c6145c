/*
 * Plays a knock when a prop touches the floor's trigger. The trigger callback passes the other
 * collider's object to OnPropHit, which filters it by the enable flag and the policy list before
 * PlaySFX sounds the clip.
 */
#include "ui/recordroom/Room_StageCollision.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/vr/PolicyList.h"

namespace orvex {

void Room_StageCollision::Awake()
{
    // A source set in the scene is kept, but its loop and play-on-awake settings are overridden
    // below.
    if (!sfxAudioSource) sfxAudioSource = gameObject()->AddComponent<engine::AudioSource>();
    sfxAudioSource->setLoop(false);
    sfxAudioSource->setPlayOnAwake(false);
    if (!policy) policy = GetComponent<engine::PolicyList>();
}

void Room_StageCollision::OnTriggerEnter(engine::Collider& other) { OnPropHit(*other.gameObject()); }

void Room_StageCollision::OnPropHit(engine::GameObject& prop)
{
    // The flag is tested first, so while it is off the policy is not consulted and nothing is
    // logged.
    if (!_enableCollisions || engine::PolicyList::Check(&prop, policy)) return;
    engine::Log::Info(prop.name());
    PlaySFX();
}

void Room_StageCollision::PlaySFX()
{
    // One-shots overlap: two props landing together both knock.
    if (sfxAudioSource && m_hittingTheFloor) sfxAudioSource->PlayOneShot(m_hittingTheFloor);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_StageCollision);
