#include "app/NotePlayer.h"

#include "app/CabinetRun.h"
#include "app/PowerupRun.h"

#include "app/MenuPlayer.h"
#include "app/MenuTour.h"
#include "app/RecordRoomPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Selectable.h"
#include "engine/vr/SimulatedPlayer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "engine/vr/XRRig.h"
#include "modes/spiral/PipeRotationByHeadset.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_ObstacleEmiter.h"
#include "play/GameControlManager.h"
#include "ui/pause/Game_PauseMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace orvex {

namespace {
using engine::Vector3;

constexpr float REACH_WINDOW = 0.5f;  // metres before the orb plane a hand moves onto a note
// A note is only met in a physics step, and those run at their own rate: a
// note that crossed the plane since the last one must still find the hand
// there, so the hand stays until the note is well past (or scored).
constexpr float BEHIND_WINDOW = 1.5f;
// The orbs know they touch only from their own contact, found in a physics
// step like any other: for a two-hand note the hands come together early, so
// that they already touch when the note arrives.
constexpr float TWO_HAND_WINDOW = 2.0f;
// Force play: the hand meets a note with a punch. It waits this far behind
// the orb plane and drives forward as the note comes, so it moves at
// PUNCH_DEPTH / REACH_WINDOW of the note's speed when they meet: 4 m/s at
// 20 m/s, well above the punch threshold, yet slow enough that the orb is
// still where the note passes at the next physics step.
constexpr float PUNCH_DEPTH = 0.1f;
const Vector3 LEFT_REST(-0.45f, 0.9f, 0.35f);
const Vector3 RIGHT_REST(0.45f, 0.9f, 0.35f);

// Walls: the head stands here (tracking space) and moves at most this far
// aside or down; it keeps DODGE_MARGIN clear of a wall's box, and starts to
// move when a wall is DODGE_LEAD seconds away.
const Vector3 HEAD_REST(0.0f, 1.7f, 0.0f);
constexpr float HEAD_RADIUS = 0.12f;
constexpr float DODGE_MARGIN = 0.04f;
constexpr float DODGE_REACH = 0.5f;
constexpr float DODGE_STEP = 0.05f;
constexpr float DODGE_LEAD = 0.6f;
// Spiral play: the pipe is on target within this many degrees, and the head
// leans at most this far (the game pauses beyond 2 m).
constexpr float SPIRAL_ON_TARGET = 0.05f;
constexpr float SPIRAL_MAX_LEAN = 1.2f;

// The pause menu as the player works it.
enum class MenuPhase { Play, Holding, Waiting, Aiming, Pressing, Released };
constexpr double HOLD_GIVE_UP = 8;  // s: the game refused the hold (the song's last seconds)
constexpr double MENU_WAIT = 1;     // s between the menu opening and the press on Resume
constexpr double AIM_TIME = 0.1;    // s the pointer rests on a button before the trigger

// Spin play turns each released note and wall about the track's anchor by
// the yaw (and tilt) of its release; the player meets each in its own
// turned frame, where it flies straight at the player as without spin.
struct Frame {
    Vector3 anchor;
    engine::Quaternion turn = engine::Quaternion::identity;
    Vector3 ToFrame(const Vector3& world) const
    {
        return anchor + engine::Quaternion::Inverse(turn) * (world - anchor);
    }
    Vector3 ToWorld(const Vector3& local) const { return anchor + turn * (local - anchor); }
};

Frame TurnOf(const GameControlManager& driver, float spin, float spinVertical)
{
    return {driver.spin.notesAnchor, engine::Quaternion::Euler(spinVertical, spin, 0)};
}

// A note riding another's rail turns with that rail.
Frame NoteFrame(const GameControlManager& driver, Game_Note* note)
{
    // Spiral play rolls the track about its own direction: notes still fly
    // straight at the player, where the roll has put them.
    if (!driver.SpinModeEnabled() || driver.spiralMode) return {};
    Game_Note* owner = note->isOnOtherRail ? note->RailParent() : note;
    return TurnOf(driver, owner->spin, owner->spinVertical);
}

// The yaw the player faces: the turn of the notes and walls reaching it now.
float FacingYaw(const GameControlManager* driver)
{
    return driver && driver->SpinModeEnabled() && !driver->spiralMode ? driver->spin.delayedSpinOverride : 0.0f;
}

// Spiral play: the sideways lean that turns the pipe towards its target
// (the negated delayed yaw) this frame, from the inverse of the pipe's turn
// step; centred on target, and well inside the 2 m at which the game pauses.
float SpiralLean(const GameControlManager* driver, float dt)
{
    const Spiral::PipeRotationByHeadset* pipe = Spiral::PipeRotationByHeadset::s_instance;
    if (!driver || !driver->spiralMode || !driver->isPlaying || !pipe || dt <= 0 || pipe->rotationSpeed <= 0 ||
        pipe->easing <= 0)
        return 0;
    const float target = -driver->spin.delayedSpinOverride;
    float angle = pipe->pipeAngle;
    if (angle - target > 180)
        angle -= 360;
    else if (angle - target < -180)
        angle += 360;
    const float error = target - angle;
    if (std::fabs(error) < SPIRAL_ON_TARGET) return 0;
    // The magnet slows the turn near the target: the lean makes up for it.
    float magnet = 1;
    const float away = std::fabs(std::fabs(angle) - std::fabs(target));
    if (away <= pipe->magnetMinRange)
        magnet = pipe->magnetMinScale / 100;
    else if (away <= pipe->magnetMaxRange && pipe->magnetMaxRange > pipe->magnetMinRange)
        magnet = 1 + (pipe->magnetMinScale / 100 - 1) * (pipe->magnetMaxRange - away) /
                         (pipe->magnetMaxRange - pipe->magnetMinRange);
    const float step = std::min(std::fabs(error), pipe->maxDistance * dt);
    const float beyond = std::pow(step / (pipe->rotationSpeed * dt * std::max(magnet, 0.01f)), 1 / pipe->easing);
    const float lean = std::min(pipe->deadZone + beyond, SPIRAL_MAX_LEAN);
    return error > 0 ? lean : -lean;
}

struct PlayerState {
    NotePlayerOptions options;
    std::unordered_map<int, bool> skipped;  // note instance id -> the player lets it pass
    std::unordered_map<int, Vector3> noise;
    std::unordered_map<int, float> lateness;  // note instance id -> seconds late
    std::unordered_map<int, float> lastZ;     // note instance id -> depth last frame
    int specialCombo = -1;
    bool specialLeft = false;
    std::vector<double> pauses;  // sorted
    std::size_t nextPause = 0;
    double exitAt = -1;
    bool exiting = false;
    MenuPhase phase = MenuPhase::Play;
    double phaseStart = 0;
    engine::Handle<engine::GameObject> button;  // what the player points at
};
PlayerState* s_state = nullptr;

// What the player draws for a note depends on the seed and the note alone:
// not on the frame in which it first came into view, nor on the other notes
// seen before it. Each draw kind has its own stream.
enum class Draw : std::uint32_t { Skip = 1, Aim = 2, Timing = 3 };

engine::RandomGenerator NoteRandom(const Game_Note* note, Draw draw)
{
    // FNV-1a over the chart note's identity: fixed on every platform, unlike std::hash.
    std::uint32_t h = 2166136261u;
    auto mix = [&h](const void* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            h ^= static_cast<const unsigned char*>(data)[i];
            h *= 16777619u;
        }
    };
    const std::uint32_t head[] = {s_state->options.seed, static_cast<std::uint32_t>(draw)};
    mix(head, sizeof head);
    mix(note->NoteRef.Id().data(), note->NoteRef.Id().size());
    mix(&note->NoteTimeOnMS, sizeof note->NoteTimeOnMS);
    mix(note->NoteRef.Position.data(), sizeof note->NoteRef.Position);
    const auto type = static_cast<std::int32_t>(note->NoteRef.Type);
    mix(&type, sizeof type);
    return engine::RandomGenerator(static_cast<int>(h));
}

// Uniform in [0, 1).
double Uniform(engine::RandomGenerator& random) { return random.NextUInt() / 4294967296.0; }

// Standard normal, by Box-Muller: the library's distributions differ between
// standard libraries, this does not.
double Normal(engine::RandomGenerator& random)
{
    const double u1 = 1.0 - Uniform(random);  // (0, 1]: the logarithm stays finite
    const double u2 = Uniform(random);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

bool Skipped(Game_Note* note)
{
    auto [it, added] = s_state->skipped.try_emplace(note->GetInstanceID(), false);
    if (added && s_state->options.missChance > 0) {
        engine::RandomGenerator random = NoteRandom(note, Draw::Skip);
        it->second = Uniform(random) < s_state->options.missChance;
    }
    return it->second;
}

Vector3 Noise(Game_Note* note)
{
    auto [it, added] = s_state->noise.try_emplace(note->GetInstanceID(), Vector3::zero);
    if (added && s_state->options.aimNoise > 0) {
        engine::RandomGenerator random = NoteRandom(note, Draw::Aim);
        const double x = Normal(random), y = Normal(random);
        it->second = Vector3(static_cast<float>(x * s_state->options.aimNoise),
                             static_cast<float>(y * s_state->options.aimNoise), 0);
    }
    return it->second;
}

// How late the hand comes to a note, in seconds (timing noise, never early).
float Lateness(Game_Note* note)
{
    auto [it, added] = s_state->lateness.try_emplace(note->GetInstanceID(), 0.0f);
    if (added && s_state->options.timingNoise > 0) {
        engine::RandomGenerator random = NoteRandom(note, Draw::Timing);
        it->second = static_cast<float>(std::fabs(Normal(random) * s_state->options.timingNoise));
    }
    return it->second;
}

// The note's speed towards the player from its depth a frame ago (0 at first sight).
float Approach(Game_Note* note, float z, float dt)
{
    auto [it, added] = s_state->lastZ.try_emplace(note->GetInstanceID(), z);
    const float speed = !added && dt > 0 ? (it->second - z) / dt : 0.0f;
    it->second = z;
    return speed;
}

// The world point of a rail's path where it crosses the plane z, and how far
// past the plane the rail's end already is (0 while the plane is inside the
// rail). After the end has passed the hand stays on it a little: the end point
// is only met in a physics step, like any note.
bool RailPointAt(Game_Note* note, float z, Vector3& out, float& endPassed, const Frame& frame)
{
    Game_LineWaveCustom* line = note->gameObject()->GetComponentInChildren<Game_LineWaveCustom>(true);
    if (!line || line->smoothedPoints.size() < 2) return false;
    engine::Transform* t = line->transform();
    endPassed = 0;
    Vector3 prev = frame.ToFrame(t->TransformPoint(line->smoothedPoints.front()));
    for (std::size_t i = 1; i < line->smoothedPoints.size(); ++i) {
        const Vector3 next = frame.ToFrame(t->TransformPoint(line->smoothedPoints[i]));
        if ((prev.z - z) * (next.z - z) <= 0 && prev.z != next.z) {
            const float f = (z - prev.z) / (next.z - prev.z);
            out = prev + (next - prev) * f;
            return true;
        }
        prev = next;
    }
    if (prev.z < z && z - prev.z <= BEHIND_WINDOW) {
        out = Vector3(prev.x, prev.y, z);
        endPassed = z - prev.z;
        return true;
    }
    return false;
}

// The released notes as the driver keeps them, in instance-id order (the
// player draws its randomness note by note in that order). A search of every
// live object for notes cost most of a frame on dense charts.
const std::vector<Game_Note*>& NotesOnTheTrack(const GameControlManager& driver)
{
    static std::vector<Game_Note*> notes;
    notes.clear();
    auto add = [](Game_Note* note) {
        if (note && !note->destroyRequested() && note->gameObject()->activeInHierarchy()) notes.push_back(note);
    };
    for (Game_Note* note : driver.activeListNotes) {
        add(note);
        if (!note || !note->IsRail()) continue;
        // In spin play the notes just past a rail's end ride on the rail as
        // its children, outside the driver's list.
        engine::Transform* rail = note->transform();
        for (std::size_t i = 0; i < rail->childCount(); ++i) {
            if (Game_Note* rider = rail->GetChild(i)->gameObject()->GetComponent<Game_Note>();
                rider && rider->isOnOtherRail)
                add(rider);
        }
    }
    std::sort(notes.begin(), notes.end(),
              [](const Game_Note* a, const Game_Note* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return notes;
}

// A wall's box as it will pass the head: the box only moves along the
// track, so its cross-section there is the one it has now.
struct Incoming {
    engine::BoxShape box;  // in the wall's own (unturned) frame
    Frame frame;
};

// The turn a wall rides with in spin play (none outside it).
Frame WallFrame(const GameControlManager* driver, engine::GameObject* wall)
{
    if (!driver || !driver->SpinModeEnabled() || driver->spiralMode) return {};
    for (const SpinObstacle& record : driver->spin.spinListWalls)
        if (record.wall == wall) return TurnOf(*driver, record.spin, record.spinVertical);
    return {};
}

// The boxes of the walls on the track that are still to pass the head plane
// `headZ` within DODGE_LEAD seconds: lent walls and returned ones still in
// sight (outside spin play a returned wall rides on until lent again).
std::vector<Incoming> IncomingWalls(float headZ, float speed, const GameControlManager* driver)
{
    std::vector<Incoming> out;
    Game_ObstacleEmiter* pool = Game_ObstacleEmiter::s_instance;
    if (!pool || !pool->gameObject()->activeInHierarchy()) return out;
    engine::Transform* holder = pool->transform();
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        engine::Transform* wall = holder->GetChild(static_cast<int>(i));
        if (!wall->gameObject()->activeSelf()) continue;
        auto* collider = wall->gameObject()->GetComponentInChildren<engine::BoxCollider>();
        if (!collider || !collider->enabled()) continue;
        engine::BoxShape box = std::get<engine::BoxShape>(collider->worldShape());
        const Frame frame = WallFrame(driver, wall->gameObject());
        box.center = frame.ToFrame(box.center);
        box.rotation = engine::Quaternion::Inverse(frame.turn) * box.rotation;
        // How deep the box reaches along the track from its centre, turned as it is.
        const float reach = std::fabs((box.rotation * Vector3(box.halfExtents.x, 0, 0)).z) +
                            std::fabs((box.rotation * Vector3(0, box.halfExtents.y, 0)).z) +
                            std::fabs((box.rotation * Vector3(0, 0, box.halfExtents.z)).z);
        const float front = box.center.z - reach, back = box.center.z + reach;
        if (back < headZ - HEAD_RADIUS) continue;                        // passed
        if (front - headZ > DODGE_LEAD * speed + HEAD_RADIUS) continue;  // not yet near
        out.push_back({box, frame});
    }
    return out;
}

// Whether a head at `p` (world) keeps clear of the box's cross-section.
bool Clear(const Vector3& world, const Incoming& wall)
{
    const engine::BoxShape& box = wall.box;
    const Vector3 p = wall.frame.ToFrame(world);
    Vector3 local = engine::Quaternion::Inverse(box.rotation) * (Vector3(p.x, p.y, box.center.z) - box.center);
    const float dx = std::max(std::fabs(local.x) - box.halfExtents.x, 0.0f);
    const float dy = std::max(std::fabs(local.y) - box.halfExtents.y, 0.0f);
    const float r = HEAD_RADIUS + DODGE_MARGIN;
    return dx * dx + dy * dy > r * r;
}

// Where the head stands this frame: at rest, or at the nearest spot within
// reach that every coming wall leaves clear.
Vector3 HeadTarget(engine::Transform* space, const GameControlManager* driver, float lean)
{
    if (!s_state->options.dodge || !driver || !driver->isPlaying) return HEAD_REST + Vector3(lean, 0, 0);
    const Vector3 rest = space->TransformPoint(HEAD_REST);
    const std::vector<Incoming> walls = IncomingWalls(rest.z, std::max(driver->SpeedLevel(), 1.0f), driver);
    // A wall coming while the pipe turns sweeps across the track: the player
    // stops steering (the pipe holds still) and dodges as on a still track.
    if (walls.empty()) return HEAD_REST + Vector3(lean, 0, 0);
    auto clear = [&walls](const Vector3& p) {
        return std::all_of(walls.begin(), walls.end(), [&p](const Incoming& w) { return Clear(p, w); });
    };
    if (clear(rest)) return HEAD_REST;
    Vector3 best = rest;
    float bestCost = std::numeric_limits<float>::max();
    // Aside and down as the player faces: along the turned track.
    const engine::Quaternion facing = engine::Quaternion::Euler(0, FacingYaw(driver), 0);
    const int steps = static_cast<int>(std::lround(DODGE_REACH / DODGE_STEP));
    for (int ix = -steps; ix <= steps; ++ix) {
        for (int iy = 0; iy <= steps; ++iy) {
            const Vector3 p = rest + facing * Vector3(ix * DODGE_STEP, -iy * DODGE_STEP, 0);
            // Leaning and crouching both cost their distance; ties go to leaning left.
            const float cost = std::hypot(ix * DODGE_STEP, iy * DODGE_STEP) + (ix > 0 ? 1e-4f : 0.0f);
            if (cost < bestCost && clear(p)) {
                best = p;
                bestCost = cost;
            }
        }
    }
    return space->InverseTransformPoint(best);
}

// Points the right hand from its rest at `target` (world).
void PointAt(engine::ControllerInput& hand, engine::Transform* space, engine::GameObject* target)
{
    if (!target) return;
    const Vector3 from = space->TransformPoint(RIGHT_REST);
    const Vector3 to = target->transform()->position();
    hand.pose.position = RIGHT_REST;
    hand.pose.rotation = engine::Quaternion::Inverse(space->rotation()) * engine::Quaternion::LookRotation(to - from);
}

// The pause menu: a hold of button two at each pause time, Resume a second
// after the menu opens; Exit on the game-over page.
void DriveMenu(engine::XRDevice& device, double time, engine::Transform* space, const GameControlManager* driver)
{
    PlayerState& st = *s_state;
    engine::ControllerInput& hand = device.input(engine::HandSide::Right);
    const Game_PauseMenu* menu = Game_PauseMenu::s_instance;
    const bool open = menu && menu->isPaused;
    auto aimAt = [&](engine::Button* button) {
        st.button = engine::Handle<engine::GameObject>(button ? button->gameObject() : nullptr);
        st.phase = MenuPhase::Aiming;
        st.phaseStart = time;
    };
    switch (st.phase) {
    case MenuPhase::Play:
        if (driver && driver->isOnGameOver && open && menu->onGameOverState()) {
            aimAt(menu->gameOverExitButton);
        } else if (driver && driver->isPlaying && !st.exiting && st.exitAt >= 0 && driver->PlayTime() >= st.exitAt) {
            st.exiting = true;
            hand.Press(engine::ControllerButton::ButtonTwo);
            st.phase = MenuPhase::Holding;
            st.phaseStart = time;
        } else if (driver && driver->isPlaying && st.nextPause < st.pauses.size() &&
                   driver->PlayTime() >= st.pauses[st.nextPause]) {
            ++st.nextPause;
            hand.Press(engine::ControllerButton::ButtonTwo);
            st.phase = MenuPhase::Holding;
            st.phaseStart = time;
        }
        break;
    case MenuPhase::Holding:
        if (open || time - st.phaseStart > HOLD_GIVE_UP) {
            hand.Release(engine::ControllerButton::ButtonTwo);
            st.phase = open ? MenuPhase::Waiting : MenuPhase::Play;
            st.phaseStart = time;
        }
        break;
    case MenuPhase::Waiting:
        if (!open)
            st.phase = MenuPhase::Play;
        else if (time - st.phaseStart >= MENU_WAIT)
            aimAt(menu->onGameOverState() ? menu->gameOverExitButton
                  : st.exiting            ? menu->exitButton
                                          : menu->resumeButton);
        break;
    case MenuPhase::Aiming:
        PointAt(hand, space, st.button.get());
        if (time - st.phaseStart >= AIM_TIME) {
            hand.Press(engine::ControllerButton::Trigger);
            st.phase = MenuPhase::Pressing;
        }
        break;
    case MenuPhase::Pressing:
        PointAt(hand, space, st.button.get());
        hand.Release(engine::ControllerButton::Trigger);
        st.phase = MenuPhase::Released;
        st.phaseStart = time;
        break;
    case MenuPhase::Released:
        // The menu closes on Resume (or the stage goes on Exit); a press that
        // missed is tried again.
        if (!open)
            st.phase = MenuPhase::Play;
        else if (time - st.phaseStart > 1)
            st.phase = MenuPhase::Waiting;
        break;
    }
}

void Drive(engine::XRDevice& device, double time, float dt)
{
    engine::XRRig* rig = engine::XR::rig();
    GameControlManager* driver = GameControlManager::s_instance;
    Vector3 left = LEFT_REST, right = RIGHT_REST;
    if (rig && driver && driver->isPlaying) {
        engine::Transform* space = rig->transform();
        const float plane = space->TransformPoint(RIGHT_REST).z;
        const bool punch = driver->NoteNeedBePunched();
        float bestLeft = std::numeric_limits<float>::max(), bestRight = bestLeft;
        Vector3 worldLeft, worldRight;
        for (Game_Note* note : NotesOnTheTrack(*driver)) {
            if (Skipped(note)) continue;
            const Frame frame = NoteFrame(*driver, note);
            const Vector3 at = frame.ToFrame(note->transform()->position());
            Vector3 target(at.x, at.y, plane);
            const float signedAhead = at.z - plane;
            float ahead = std::fabs(signedAhead);
            float endPassed = 0;
            const bool onRail =
                note->IsRail() && note->NoteIsActive() && RailPointAt(note, plane, target, endPassed, frame);
            const Note::NoteType type = note->NoteRef.Type;
            const bool both = type == Note::NoteType::BothHandsSpecial;
            const float reach = both ? TWO_HAND_WINDOW : REACH_WINDOW;
            // A late hand reaches the note's line that much later in its flight.
            const float late = Lateness(note) * Approach(note, at.z, dt);
            if (onRail)
                ahead = endPassed;
            else if (!note->NoteIsActive() || signedAhead > reach - late || -signedAhead > BEHIND_WINDOW)
                continue;
            target = target + Noise(note);
            // A rail's head is punched like a note; after its first contact the hand just follows.
            if (punch && (!onRail || note->isFirstHit))
                target.z = plane - PUNCH_DEPTH * std::min(signedAhead, REACH_WINDOW) / REACH_WINDOW;
            bool useLeft = type == Note::NoteType::LeftHanded;
            if (type == Note::NoteType::OneHandSpecial) {
                if (note->NoteRef.ComboId != s_state->specialCombo) {
                    s_state->specialCombo = note->NoteRef.ComboId;
                    s_state->specialLeft = false;  // the right hand opens a section
                }
                useLeft = s_state->specialLeft;
            }
            if ((both || useLeft) && ahead < bestLeft) {
                bestLeft = ahead;
                worldLeft = frame.ToWorld(both ? target + Vector3(-0.03f, 0, 0) : target);
            }
            if ((both || !useLeft) && ahead < bestRight) {
                bestRight = ahead;
                worldRight = frame.ToWorld(both ? target + Vector3(0.03f, 0, 0) : target);
            }
        }
        if (bestLeft < std::numeric_limits<float>::max()) left = space->InverseTransformPoint(worldLeft);
        if (bestRight < std::numeric_limits<float>::max()) right = space->InverseTransformPoint(worldRight);
    }
    device.input(engine::HandSide::Left).pose = engine::Pose{left, engine::Quaternion::identity};
    device.input(engine::HandSide::Right).pose = engine::Pose{right, engine::Quaternion::identity};
    if (rig) {
        device.headInput.pose.position = HeadTarget(rig->transform(), driver, SpiralLean(driver, dt));
        // The head turns with the track, to face the notes as they come.
        device.headInput.pose.rotation = engine::Quaternion::Euler(0, FacingYaw(driver), 0);
        if (driver) DrivePowerupRun(device, time);
        // In the menu room the hand works the menu's keys (or the arcade
        // cabinet's stick); in a stage, the pause menu's.
        const bool atCabinet = !driver && DriveCabinetRun(device, time, rig->transform());
        if (!atCabinet &&
            (driver || !(DriveMenuJob(device.input(engine::HandSide::Right), time, rig->transform(), RIGHT_REST) ||
                         DriveMenuTour(device, rig->transform(), LEFT_REST, RIGHT_REST) ||
                         DriveRecordRoomJob(device.input(engine::HandSide::Right)))))
            DriveMenu(device, time, rig->transform(), driver);
    }
}
}  // namespace

void InstallNotePlayer(const NotePlayerOptions& options)
{
    static PlayerState state;
    // A fresh player each run: instance ids start again after an engine reset,
    // so decisions kept from an earlier run would fall on other notes.
    state = PlayerState{};
    state.options = options;
    state.pauses = options.pauseAt;
    state.exitAt = options.exitAt;
    std::sort(state.pauses.begin(), state.pauses.end());
    s_state = &state;
    engine::XR::simulatedPlayer().Drive(Drive);
}

}  // namespace orvex
