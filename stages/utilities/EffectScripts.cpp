// The weapons, projectiles and flip-book animations of stages and scenes,
// each declared in a header of its own.

#include "stages/utilities/BeamPositionSetter.h"
#include "stages/utilities/BeamWeapon.h"
#include "stages/utilities/BlasterBullet.h"
#include "stages/utilities/BlasterWeapon.h"
#include "stages/utilities/Dumper.h"
#include "stages/utilities/FlipBook.h"
#include "stages/utilities/FlipBookClock.h"
#include "stages/utilities/ProjectileMissile.h"
#include "stages/utilities/ProjectorTextureAnimation.h"
#include "stages/utilities/UvAnimation.h"

#include <cmath>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"

namespace orvex::Assets::Scripts {

// ------------------------------------------------------------------ FlipBook

engine::Vector2 FlipBook::Offset(int frame) const
{
    // The + 1 picks the lower edge of the tile. On a 4 by 4 sheet frame 5 is column 1, row 1 from
    // the top, which gives x = 0.25 and y = 1 - 2 * 0.25 = 0.5.
    const engine::Vector2 scale = Scale();
    return {static_cast<float>(Column(frame)) * scale.x, 1.0f - static_cast<float>(RowFromTop(frame) + 1) * scale.y};
}

void FlipBookClock::Restart(int startFrame)
{
    const int count = book.FrameCount();
    // The second modulo brings negative starts into range: with 16 frames, -1 becomes (-1 + 16) %
    // 16 = 15, and 18 becomes 2.
    position = count > 0 ? static_cast<float>(((startFrame % count) + count) % count) : 0.0f;
    finished = false;
}

int FlipBookClock::Frame() const
{
    const int count = book.FrameCount();
    if (count <= 0) return 0;
    // The clamp covers a position that has reached the frame count. Reversal only mirrors the
    // index, so position always counts upward: with 16 frames, position 0 shows frame 15 when
    // reversed.
    const int index = std::min(static_cast<int>(std::floor(position)), count - 1);
    return reverse ? count - 1 - index : index;
}

int FlipBookClock::Advance(float dt, const engine::AnimationCurve& frameOverTime)
{
    const int count = book.FrameCount();
    // A finished clock keeps answering with its held frame until Restart clears the flag.
    if (count <= 0 || finished) return Frame();
    // The curve is sampled at the fraction of the cycle played before this step, and its value
    // scales the speed rather than choosing the frame. At 30 fps, a dt of 0.1 and a curve value of
    // 1, position moves 3 frames.
    position += dt * fps * frameOverTime.Evaluate(position / static_cast<float>(count));
    if (position >= static_cast<float>(count)) {
        if (loop) {
            // The overshoot is kept so that looping does not lose time: 16.5 of 16 frames wraps to
            // 0.5.
            position = std::fmod(position, static_cast<float>(count));
        } else {
            // Parks on the last index, which Frame mirrors to frame 0 when the book runs in
            // reverse.
            position = static_cast<float>(count - 1);
            finished = true;
        }
    }
    return Frame();
}

// --------------------------------------------------------------- UvAnimation

void UvAnimation::OnEnable()
{
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error("UvTextureAnimator can't get renderer");
        m_running = false;
        return;
    }
    // Fetched on the first enable and reused on later ones. The clock below is rebuilt each time
    // from the public fields, so changes to tiles, fps or direction take effect at the next
    // enable.
    if (!m_material) m_material = renderer->material();
    m_clock.book = {TilesX, TilesY};
    m_clock.fps = static_cast<float>(Fps);
    m_clock.loop = IsLoop;
    m_clock.reverse = IsReverse;
    m_clock.Restart(StartFrameOffset);
    const engine::Vector2 scale = m_clock.book.Scale();
    m_material->SetTextureScale("_MainTex", scale);
    if (IsBump) m_material->SetTextureScale("_BumpMap", scale);
    // Delays of 0.0001 seconds or less count as none. The exact zero stored here is what lets the
    // first frame show at once; otherwise Update shows it when the delay runs out.
    m_delayLeft = StartDelay > 0.0001f ? StartDelay : 0.0f;
    m_running = true;
    if (m_delayLeft == 0.0f) Show(m_clock.Frame());
}

void UvAnimation::Update()
{
    if (!m_running || !m_material) return;
    float dt = engine::Time::deltaTime();
    if (m_delayLeft > 0.0f) {
        // The tick that ends the delay shows the starting frame without advancing the clock, so
        // the part of dt left over is dropped and playback begins on the next tick.
        m_delayLeft -= dt;
        if (m_delayLeft > 0.0f) return;
        Show(m_clock.Frame());
        return;
    }
    Show(m_clock.Advance(dt, FrameOverTime));
    // Checked after Show, so the last frame of a non-looping book is on screen before updates
    // stop.
    if (m_clock.finished) m_running = false;
}

void UvAnimation::Show(int frame)
{
    const engine::Vector2 offset = m_clock.book.Offset(frame);
    m_material->SetTextureOffset("_MainTex", offset);
    // The bump map takes the same offset so that its relief stays aligned with the main texture.
    if (IsBump) m_material->SetTextureOffset("_BumpMap", offset);
}

// The renderer is cleared only if it still holds this material; one assigned since then is left in
// place.
void UvAnimation::OnDestroy()
{
    // The renderer's own copy goes with the animation.
    if (auto* renderer = GetComponent<engine::Renderer>();
        renderer && m_material && renderer->sharedMaterial() == m_material)
        renderer->setSharedMaterial(nullptr);
    m_material.reset();
}

// ------------------------------------------------- ProjectorTextureAnimation

void ProjectorTextureAnimation::OnEnable()
{
    m_projector = GetComponent<engine::Projector>();
    if (!m_projector) {
        engine::Log::Error("Could not get projector");
        return;
    }
    m_own = m_projector->material;
    // The offsets are written to a copy, so m_own stays unchanged and Stop can put it back. A
    // projector without a material gets a new one.
    m_copy = m_own ? std::make_shared<engine::Material>(*m_own) : std::make_shared<engine::Material>("Projector");
    m_projector->material = m_copy;
    m_clock.book = {TilesX, TilesY};
    m_clock.fps = static_cast<float>(Fps);
    // Loop and reverse are not set here, so the clock keeps its defaults and runs forward in a
    // loop.
    m_clock.Restart(0);
    m_copy->SetTextureScale("_MainTex", m_clock.book.Scale());
    m_copy->SetTextureOffset("_MainTex", m_clock.book.Offset(0));
}

void ProjectorTextureAnimation::Update()
{
    // The copy doubles as the running flag: it is null until OnEnable succeeds and again after
    // Stop.
    if (!m_copy) return;
    m_copy->SetTextureOffset("_MainTex",
                             m_clock.book.Offset(m_clock.Advance(engine::Time::deltaTime(), FrameOverTime)));
}

// Reached from OnDisable and OnDestroy as well as from callers, so it must bear being run twice;
// the second time the copy is already null. The original material returns only if the projector
// still uses the copy, which keeps a later replacement intact.
void ProjectorTextureAnimation::Stop()
{
    if (m_projector && m_copy && m_projector->material == m_copy) m_projector->material = m_own;
    m_copy.reset();
}

// ---------------------------------------------------------------- Beam

void BeamPositionSetter::Set(const engine::Vector3& start, const engine::Vector3& end)
{
    // An unassigned renderer is looked up on first use and then kept; if the object has none, the
    // call does nothing.
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    lineRenderer->setPositionCount(2);
    lineRenderer->SetPosition(0, start);
    lineRenderer->SetPosition(1, end);
}

void BeamWeapon::Start()
{
    // Beam and muzzle flash appear after separate delays, both under this transform. Update leaves
    // the beam alone until both exist.
    if (BeamPrefab) Invoke([this] { m_beam = engine::Object::Instantiate(BeamPrefab, transform()); }, InstantiateDelay);
    if (MuzzleFlashPrefab)
        Invoke([this] { m_muzzle = engine::Object::Instantiate(MuzzleFlashPrefab, transform()); },
               InstantiateMuzzleFlashDelay);
    // The aureole fills the wait for the beam: it is destroyed after the same delay that spawns
    // the beam.
    if (IsUsingAureole && AureolePrefab) {
        engine::GameObject* aureole = engine::Object::Instantiate(AureolePrefab, transform());
        aureole->transform()->SetLocalScale(engine::Vector3::one);
        engine::Object::Destroy(aureole, InstantiateDelay);
    }
}

void BeamWeapon::Update()
{
    if (m_beam == nullptr || m_muzzle == nullptr) return;
    engine::GameObject* beamObject = m_beam.get();
    beamObject->transform()->SetRotation(transform()->rotation());
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 forward = transform()->forward();
    engine::RaycastHit hit;
    auto* setter = beamObject->GetComponent<BeamPositionSetter>();
    if (engine::Physics::Raycast(start, forward, hit, MaxDistance, LayerMask)) {
        if (setter) setter->Set(start, hit.point);
        // One impact object is kept for as long as the beam keeps hitting, and is moved along with
        // the hit point instead of being spawned again.
        if (m_impact == nullptr && ImpactEffectPrefab)
            m_impact = engine::Object::Instantiate(ImpactEffectPrefab, hit.point, engine::Quaternion::identity);
        if (m_impact != nullptr) m_impact->transform()->SetPosition(hit.point);
        // A decal is made on the first hit and then only when the hit point changes. The one it
        // replaces stays for another ImpactDecalLifeTime seconds, and the new one is turned to
        // face along the surface normal.
        if (ImpactEffectDecalPrefab && (!m_hadHit || !(hit.point == m_lastHit))) {
            if (m_decal != nullptr) engine::Object::Destroy(m_decal.get(), ImpactDecalLifeTime);
            m_decal = engine::Object::Instantiate(ImpactEffectDecalPrefab, hit.point,
                                                  engine::Quaternion::LookRotation(hit.normal));
        }
        m_lastHit = hit.point;
        m_hadHit = true;
        return;
    }
    // On a miss the beam is drawn to its full range. Impact and decal go at once, and clearing
    // m_hadHit makes the next hit leave a decal even at the same point as before.
    if (setter) setter->Set(start, start + forward * MaxDistance);
    if (m_impact != nullptr) engine::Object::Destroy(m_impact.get());
    if (m_decal != nullptr) engine::Object::Destroy(m_decal.get());
    m_impact = nullptr;
    m_decal = nullptr;
    m_hadHit = false;
}

// ------------------------------------------------------------------ Blaster

void BlasterWeapon::Start()
{
    // The first shot comes after 1 second, then one every 0.5 seconds. The timer keeps running
    // while Enabled is false and Fire skips those shots, so enabling again resumes the same
    // rhythm.
    InvokeRepeating([this] { Fire(); }, 1.0f, 0.5f);
}

void BlasterWeapon::Fire()
{
    if (!Enabled || !BulletPrefab) return;
    engine::GameObject* bullet =
        engine::Object::Instantiate(BulletPrefab, transform()->position(), transform()->rotation());
    if (auto* script = bullet->GetComponent<BlasterBullet>()) {
        script->Speed = BulletSpeed;
        script->LifeTime = LifeTime;
    }
    // Scheduled here as well as in BlasterBullet::Start, so a prefab without that script also
    // expires.
    engine::Object::Destroy(bullet, LifeTime);
}

void BlasterBullet::Start()
{
    if (BulletEffect) {
        // The effect is spawned without a parent, so Update has to copy the bullet's position to
        // it after each move.
        m_effect = engine::Object::Instantiate(BulletEffect, transform()->position(), transform()->rotation());
        engine::Object::Destroy(m_effect.get(), LifeTime);
    }
    engine::Object::Destroy(gameObject(), LifeTime);
}

void BlasterBullet::Update()
{
    const float step = Speed * engine::Time::deltaTime();
    const engine::Vector3 forward = transform()->forward();
    engine::RaycastHit hit;
    // The ray reaches two steps ahead, so a surface is met before the bullet can pass through it:
    // at speed 10 and a dt of 0.02 the step is 0.2 and the ray 0.4 long.
    if (engine::Physics::Raycast(transform()->position(), forward, hit, 2.0f * step)) {
        transform()->SetPosition(hit.point);
        if (m_effect != nullptr) m_effect->transform()->SetPosition(hit.point);
        if (ImpactEffect) {
            engine::GameObject* impact =
                engine::Object::Instantiate(ImpactEffect, hit.point, engine::Quaternion::LookRotation(hit.normal));
            // The impact's lifetime starts at the hit, so it outlasts a bullet destroyed just
            // below.
            engine::Object::Destroy(impact, LifeTime);
        }
        if (DestroyOnCollision) {
            if (m_effect != nullptr) engine::Object::Destroy(m_effect.get());
            engine::Object::Destroy(gameObject());
        }
        return;
    }
    transform()->SetPosition(transform()->position() + forward * step);
    if (m_effect != nullptr) m_effect->transform()->SetPosition(transform()->position());
}

// ------------------------------------------------------------------- Dumper

void Dumper::Start() { m_routine = StartCoroutine(Shake()); }

void Dumper::StopEffect()
{
    StopCoroutine(m_routine);
    m_routine = {};
}

engine::Routine Dumper::Shake()
{
    const engine::Vector3 start = transform()->position();
    // At 30 Fps the wait is 1/30 second. An Fps of zero or less avoids the division and waits a
    // whole LifeTime instead, so with the default 4 seconds the loop shakes at 0 and 4 and then
    // ends.
    const float interval = Fps > 0.0f ? 1.0f / Fps : LifeTime;
    float elapsed = 0.0f;
    while (elapsed <= LifeTime) {
        // The curve is read at elapsed seconds, not at a fraction of LifeTime, so its keys must be
        // laid out in seconds.
        const float range = DumpingOverTime.Evaluate(elapsed);
        // Each offset is taken from the fixed start, not from the current position, so the random
        // steps do not add up to a drift.
        transform()->SetPosition(start + engine::Vector3(engine::Random::Range(-range, range),
                                                         engine::Random::Range(-range, range),
                                                         engine::Random::Range(-range, range)));
        co_await engine::WaitForSeconds{interval};
        // This adds up the requested waits, not measured time, so waits that run long stretch the
        // whole shake.
        elapsed += interval;
    }
}

// -------------------------------------------------------- ProjectileMissile

void ProjectileMissile::Fire(const engine::Vector3& target, const engine::Vector3& spawn, const engine::Vector3& dir,
                             float speed)
{
    // A call during a flight is ignored; the missile must arrive, time out or Explode before it
    // can be fired again.
    if (isActive) return;
    isActive = true;
    startPosition = spawn;
    targetPosition = target;
    direction = dir;
    movementSpeed = speed;
    distanceToTarget = engine::Vector3::Distance(spawn, target);
    movementValue = 0.0f;
    disappearTimer = 0.0f;
    transform()->SetPosition(spawn);
}

void ProjectileMissile::Update()
{
    if (!isActive) return;
    const float dt = engine::Time::deltaTime();
    disappearTimer += dt;
    // movementValue is the fraction of the path covered: speed 5 over 20 units with a dt of 0.1
    // adds 0.025. A target at the spawn point counts as reached at once, without dividing by zero.
    movementValue = distanceToTarget > 0.0f ? movementValue + movementSpeed / distanceToTarget * dt : 1.0f;
    transform()->SetPosition(engine::Vector3::Lerp(startPosition, targetPosition, movementValue));
    // The flight ends on arrival or on timeout, whichever comes first. Only the flag changes, so
    // the object stays where it is.
    if (movementValue >= 1.0f || disappearTimer >= disappearAfterTime) isActive = false;
}

void ProjectileMissile::MoveWithoutTargetHit()
{
    // Moves the full movementSpeed along direction per call, with no scaling by frame time. During
    // a flight the next Update overwrites the result, since it places the missile from its start
    // and target.
    transform()->SetPosition(transform()->position() + direction * movementSpeed);
}

}  // namespace orvex::Assets::Scripts

// These lines stand outside the namespace, so each type is given by its full name.
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::BeamPositionSetter,
                         "the beam line it sets is effect scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::BeamWeapon,
                         "the beam, muzzle, impact and decal templates are effect scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::BlasterBullet,
                         "the bullet and impact effects are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::BlasterWeapon,
                         "the bullet template is effect scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::Dumper, "the effect object it shakes is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::ProjectileMissile,
                         "nothing in the game fires it; its missile effect is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::ProjectorTextureAnimation,
                         "the projector and its sprite sheet are scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Assets::Scripts::UvAnimation,
                         "the sprite-sheet materials it animates are scene data we do not have");
