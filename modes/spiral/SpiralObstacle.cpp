/*
 * Runs one pooled obstacle from spawn to despawn. Each spawn method calls Place, adds its own roll
 * or half turn, and ends with Finish, which triggers the animation and starts the Despawn
 * countdown. That order matters, because Place sets position and rotation outright and would wipe
 * out an earlier roll. Awake also ties the obstacle's audio analyser to the song and gives its
 * scale changers a band.
 */
#include "modes/spiral/SpiralObstacle.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "modes/spiral/SpiralDriver.h"
#include "modes/spiral/SpiralModeManager.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_AudioScaleChanger.h"
#include "state/SpiralConfig.h"

namespace orvex::Spiral {

int SpiralObstacle::nextBand = 0;

namespace {
constexpr int BANDS = 8;

// The variable exists only so that its initializer registers the handler at program start; a reset
// then begins the bands at 0 again.
[[maybe_unused]] const bool bandsReset = [] {
    engine::Runtime::AddResetHandler([] { SpiralObstacle::nextBand = 0; });
    return true;
}();
}  // namespace

void SpiralObstacle::Awake()
{
    // The template's references point into the template: find the copy's own.
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    audioPeer = gameObject()->GetComponentInChildren<AudioPeer>(true);
    // An obstacle without an analyser leaves here and uses up no band.
    if (!audioPeer) return;
    SpiralDriver* driver = SpiralDriver::Current();
    audioPeer->spectrumAudioSource = driver ? driver->SpiralTrackSong() : nullptr;
    // The source is the song's, which the track controller plays and pauses:
    // the analyser only listens to it.
    audioPeer->_audioAutoPlay = false;
    for (Visual_AudioScaleChanger* changer : gameObject()->GetComponentsInChildren<Visual_AudioScaleChanger>(true))
        changer->band = nextBand;
    // All changers of one obstacle share a band, and the ninth obstacle gets band 0 again.
    nextBand = (nextBand + 1) % BANDS;
}

void SpiralObstacle::Start()
{
    // Pooled obstacles wait hidden; one already spawned stays.
    if (spawnCount == 0) gameObject()->SetActive(false);
}

void SpiralObstacle::Place(engine::Vector3 pos, engine::Quaternion rot)
{
    // Start hides an unused obstacle, so it has to be shown again here.
    gameObject()->SetActive(true);
    SpiralDriver* driver = SpiralDriver::Current();
    const float factor = driver ? driver->SpiralSpeedLevelFactor() : 1.0f;
    transform()->SetPosition(engine::Vector3(pos.x, pos.y, pos.z * factor));
    // Taken before the caller's roll, as the position FollowZWarp stretches from.
    unspunVector = transform()->position();
    transform()->SetRotation(rot);
}

void SpiralObstacle::Finish()
{
    // A count above 0 keeps a Start that runs after the first spawn from hiding the obstacle.
    ++spawnCount;
    despawned = false;
    if (animator) animator->SetTrigger("Spawn");
    // Two countdowns would both lower despawnLeft and end the obstacle early.
    if (despawnRoutine) StopCoroutine(despawnRoutine);
    despawnLeft = despawnTime;
    despawnRoutine = StartCoroutine(Despawn());
}

void SpiralObstacle::Spawn(engine::Vector3 pos, engine::Quaternion rot, float /*duration*/, float magnitude,
                           engine::Vector3 notesAnchor, engine::Vector3 spinAxis)
{
    Place(pos, rot);
    const float offset = SpiralConfig::ObstacleAngleOffset();
    // The sign of magnitude picks the side: with an offset of 30, a negative value rolls by +30
    // and adds the half turn, while 0 or more rolls by -30.
    transform()->RotateAround(notesAnchor, spinAxis, magnitude < 0 ? offset : -offset);
    if (magnitude < 0) transform()->Rotate(engine::Vector3(0, 180, 0));
    Finish();
}

void SpiralObstacle::Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 notesAnchor,
                           engine::Vector3 spinAxis, bool flip, float spreadAdjustment)
{
    Place(pos, rot);
    // The spread widens the angle on either side: 30 with a spread of 5 gives 35 when flipped and
    // -35 otherwise.
    const float angle = (flip ? 1.0f : -1.0f) * (SpiralConfig::ObstacleAngleOffset() + spreadAdjustment);
    transform()->RotateAround(notesAnchor, spinAxis, angle);
    if (flip) transform()->Rotate(engine::Vector3(0, 180, 0));
    Finish();
}

// Stays at the given position without a roll, so the anchor and the axis go unused.
void SpiralObstacle::SpawnCenter(engine::Vector3 pos, engine::Quaternion rot, engine::Vector3 /*notesAnchor*/,
                                 engine::Vector3 /*spinAxis*/, bool flip)
{
    Place(pos, rot);
    if (flip) transform()->Rotate(engine::Vector3(0, 180, 0));
    Finish();
}

engine::Routine SpiralObstacle::Despawn()
{
    despawnLeft = despawnTime;
    for (;;) {
        if (despawnLeft <= 0) {
            despawned = true;
            if (animator) animator->SetTrigger("Despawn");
            co_return;
        }
        SpiralDriver* driver = SpiralDriver::Current();
        // Game over freezes the countdown just as a pause does. Without a driver the time runs on.
        if (driver && (driver->SpiralPaused() || driver->SpiralGameOver())) {
            // The pause menu opens close to the player: what stands near the
            // platform goes, the rest waits with its countdown frozen.
            SpiralModeManager* manager = SpiralModeManager::s_instance;
            engine::Transform* platform = manager ? manager->PlayerPlatformReference() : nullptr;
            // Both sides are squared distances, so a buffer of 3 units is stored as 9. Setting the
            // time to 0 lets the next frame's pass do the normal despawn.
            if (platform && (platform->position() - transform()->position()).sqrMagnitude() < menuBufferDistanceSquared)
                despawnLeft = 0;
        } else {
            FollowZWarp(driver, transform(), unspunVector);
            despawnLeft -= engine::Time::deltaTime();
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace orvex::Spiral

ENGINE_COMPONENT(orvex::Spiral::SpiralObstacle);
