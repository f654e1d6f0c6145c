/*
 * Shows one pooled arrow for a limited time. Spawn places it, rolls it about the pipe axis, starts
 * the pulse and launches Countdown, which hides it again once lifeLeft runs out. The object itself
 * stays alive, so Spawn can be called on it again at any moment.
 */
#include "modes/spiral/SpiralArrow.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "modes/spiral/SpiralDriver.h"
#include "modes/spiral/SpiralModeManager.h"
#include "modes/spiral/TempoBasedScalePulser.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Spiral {

void SpiralArrow::Awake()
{
    pulser = gameObject()->GetComponentInChildren<Utils::TempoBasedScalePulser>(true);
    // The template's wrap is the template's: take the copy's child of that name.
    if (wrap && !wrap->transform()->IsChildOf(transform())) {
        engine::Transform* own = transform()->Find(wrap->name());
        wrap = own ? own->gameObject() : nullptr;
    }
}

void SpiralArrow::Start() { TakeAxis(); }

void SpiralArrow::TakeAxis()
{
    // The flag is set even when no manager exists, so the default anchor and axis then stay for
    // good.
    if (m_axisTaken) return;
    m_axisTaken = true;
    if (SpiralModeManager* manager = SpiralModeManager::s_instance) {
        notesAnchor = manager->NotesAnchor();
        spinAxis = manager->SpinAxis();
    }
}

bool SpiralArrow::Showing() const { return wrap && wrap->activeSelf(); }

void SpiralArrow::Spawn(engine::Vector3 pos, engine::Quaternion rot, float ang)
{
    // Spawn may come before Start, so the axis is taken here as well.
    TakeAxis();
    SpiralDriver* driver = SpiralDriver::Current();
    const float factor = driver ? driver->SpiralSpeedLevelFactor() : 1.0f;
    transform()->SetPosition(engine::Vector3(pos.x, pos.y, pos.z * factor));
    // Recorded before the roll, since FollowZWarp works from the unrolled position.
    unspunVector = transform()->position();
    transform()->SetRotation(rot);
    angleOffset = ang;
    transform()->RotateAround(notesAnchor, spinAxis, ang);
    transform()->Rotate(engine::Vector3(0, ang / 2, 0));
    if (wrap) wrap->SetActive(true);
    if (pulser) {
        if (InfoProviderStatics::s_instance) pulser->SetBPM(SpiralSongBpm());
        if (driver) pulser->Activate(driver->SpiralPlayTime());
    }
    // A countdown left from an earlier spawn would also lower lifeLeft and make the arrow vanish
    // too soon.
    if (despawnRoutine) StopCoroutine(despawnRoutine);
    despawnRoutine = StartCoroutine(Countdown());
}

engine::Routine SpiralArrow::Countdown()
{
    lifeLeft = lifetime;
    for (;;) {
        if (lifeLeft <= 0) {
            if (pulser) pulser->Deactivate();
            if (wrap) wrap->SetActive(false);
            co_return;
        }
        SpiralDriver* driver = SpiralDriver::Current();
        // A pause freezes the remaining time; without a driver the time runs on.
        if (!driver || !driver->SpiralPaused()) {
            FollowZWarp(driver, transform(), unspunVector);
            lifeLeft -= engine::Time::deltaTime();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralArrow);
