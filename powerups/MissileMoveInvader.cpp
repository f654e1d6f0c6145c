/*
 * Flies a homing missile and settles how it ends. Two triggers can end it: an orb's collider,
 * caught by the missile itself, and the head, caught by the separate detector. Both go through
 * PlaySfx, which accepts the first call and ignores later ones. That call records the hit, plays
 * its sound, reports a head hit to the play's driver and hides the missile.
 */
#include "powerups/MissileMoveInvader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "notes/Game_ControllIndicator.h"
#include "powerups/PowerupDriver.h"
#include "powerups/PowerupManager.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"

namespace SpaceInvader {

namespace {

engine::Routine StopFollowAfter(MissileMoveInvader* missile, float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    missile->stopFollow = true;
}

}  // namespace

void MissileMoveInvader::Start()
{
    rbLocal = GetComponent<engine::Rigidbody>();
    stopFollow = false;
    StartCoroutine(StopFollowAfter(this, waitFollow));
}

void MissileMoveInvader::FixedUpdate()
{
    if (!target || !rbLocal) return;
    const float dt = engine::Time::deltaTime();
    // Once following stops, the last heading stays, and the push below keeps acting along it.
    if (!stopFollow) transform()->LookAt(*target);
    rbLocal->AddForce(transform()->forward() * (dt * force), dt);
    if (rbLocal->velocity().magnitude() >= limit) rbLocal->SetVelocity(rbLocal->velocity().normalized() * limit);
}

void MissileMoveInvader::OnTriggerEnter(engine::Collider& other)
{
    if (oneTimeEnter || !other.CompareTag("ControllIndicator")) return;
    oneTimeEnter = true;
    if (spark) engine::Object::Instantiate(spark, transform()->position(), transform()->rotation());
    // From here FixedUpdate returns early: no more steering or push.
    target = nullptr;
    PlaySfx("HitHand");
    // The indicator is looked up two levels above the collider; if either level is absent, the
    // pulse is skipped.
    engine::Transform* parent = other.transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    if (auto* orb = grandparent ? grandparent->gameObject()->GetComponent<orvex::Game_ControllIndicator>() : nullptr)
        orb->DoHapticPulse(false);
}

void MissileMoveInvader::PlaySfx(const std::string& name)
{
    // The first hit wins: after an orb's "HitHand", a later "HitHead" stops here and never reaches
    // the driver.
    if (oneTimeSFX) return;
    oneTimeSFX = true;
    // The hit counts whether or not the scene gave the missile its sounds:
    // a missile without clips must still hurt.
    const bool head = name == "HitHead";
    // A head hit without a target is still recorded and still hides the missile, but it plays no
    // sound and reports nothing.
    const bool counts = !head || target;
    hit = name;
    if (myAudio && !myClips.empty() && counts) {
        myAudio->setPitch(engine::Random::Range(0.95f, 1.1f));
        const float volume = orvex::InfoProviderStatics::s_instance ? orvex::DisplayAndAudioOptions::SFXMasterVol() *
                                                                          orvex::DisplayAndAudioOptions::NoteHitVol()
                                                                    : 1.0f;
        // The bounds test below lets a list holding just the hand clip leave a head hit silent.
        const std::size_t clip = head ? 1 : 0;
        if (clip < myClips.size() && myClips[clip]) myAudio->PlayOneShot(myClips[clip], volume);
    }
    if (head && target) {
        // The play's manager hands it to its driver; a missile outside a
        // power-up play hurts nobody.
        auto* manager = orvex::PowerupManager::s_instance;
        if (manager && manager->Driver()) manager->Driver()->MissileHitHead(transform());
        target = nullptr;
    }
    if (parentObject) parentObject->SetActive(false);
}

void MissilleDetectHead::Start()
{
    // A missile assigned beforehand is kept; the parents are searched when there is none.
    if (!scriptMissile) scriptMissile = GetComponentInParent<MissileMoveInvader>();
}

void MissilleDetectHead::OnTriggerEnter(engine::Collider& other)
{
    if (oneTimeEnter || !scriptMissile || !other.CompareTag("Head")) return;
    oneTimeEnter = true;
    scriptMissile->PlaySfx("HitHead");
}

}  // namespace SpaceInvader

ENGINE_COMPONENT(SpaceInvader::MissileMoveInvader);
ENGINE_COMPONENT(SpaceInvader::MissilleDetectHead);

// A missile reaching the head reaches the driver the play handed the manager.
ENGINE_HOOK("PowerupManager::driver", orvex::PowerupManager::s_instance&& orvex::PowerupManager::s_instance->Driver());
