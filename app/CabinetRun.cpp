/*
 * Plays the arcade cabinet without a user, one frame at a time: DriveCabinetRun looks at the
 * cabinet in the scene, moves the run on through walking, unwrapping, pressing and steering, and
 * overwrites the head and right-hand poses. StartCabinetRun has to come first, since the driver
 * does nothing without a run. The step under way and its start time live in one heap object, whose
 * existence also tells whether a run is active. ClearCabinetRun destroys it but keeps a copy of
 * its record for later readers.
 */
#include "app/CabinetRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRDevice.h"
#include "powerups/cabinet/CabinetJoystick.h"
#include "powerups/cabinet/CabinetManager.h"
#include "powerups/cabinet/CabinetPlayButton.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "powerups/cabinet/GiftBox.h"
#include "selection/menu/SongSelectionManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace orvex {

namespace {

using engine::Vector3;

constexpr float WALK_SPEED = 1.2f;   // m/s
constexpr float HEAD_HEIGHT = 1.6f;  // m
// Where the player stands: before the cabinet's control panel, facing it.
constexpr float STAND_OFF = 0.7f;  // m from the cabinet along its facing
// The stick is steered by a hand this far from its base, around a slow circle.
constexpr float STEER_RADIUS = 0.1f;  // m
// A full circle takes 2π / 1.2, about 5.2 seconds.
constexpr float STEER_TURN = 1.2f;    // radians a second
// A round that never ends is given up on after this much game time.
constexpr double ROUND_GIVE_UP = 300;
// Shared by several steps; Enter restarts the clock, so one step's time does not count against the
// next.
constexpr double WALK_GIVE_UP = 60;

enum class Step { Wait, Walk, Unwrap, Press, Steer, Over };

struct CabinetRunState {
    bool print = true;
    Step step = Step::Wait;
    // When the current step was entered; time limits and the steering angle are measured from it.
    double since = 0;
    // Carried from frame to frame, because the device's own head pose is set again before the
    // driver runs.
    Vector3 head;  // tracking space
    CabinetRunRecord record;
};

std::unique_ptr<CabinetRunState> s_run;
CabinetRunRecord s_last;

template <typename... Args>
void Say(const char* format, Args... values)
{
    if (!s_run || !s_run->print) return;
    std::printf(format, values...);
    // Flushed so that progress shows as it happens even when the output is a pipe or a file.
    std::fflush(stdout);
}

void Enter(CabinetRunState& run, Step step, double time)
{
    run.step = step;
    run.since = time;
}

// Ends the run with `over` still false, which is what CabinetRunDone reports as failed. The reason
// goes to stderr even when printing is off.
void GiveUp(CabinetRunState& run, const std::string& why)
{
    run.record.failure = why;
    run.step = Step::Over;
    std::fprintf(stderr, "orvex: the arcade cabinet: %s\n", why.c_str());
}

// Moves `from` towards `to` by at most `step`.
Vector3 Towards(const Vector3& from, const Vector3& to, float step)
{
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Returning `to` itself within reach prevents overshoot and a division by zero. With 2 m to go
    // and a step of 0.5 m, d is scaled by 0.25.
    return length <= step || length <= 0.0f ? to : from + d * (step / length);
}

}  // namespace

void StartCabinetRun(bool print)
{
    s_run = std::make_unique<CabinetRunState>();
    s_run->print = print;
    s_last = {};
}

void ClearCabinetRun()
{
    // Copied before the reset destroys it; without a run the earlier record stays.
    if (s_run) s_last = s_run->record;
    s_run.reset();
}

bool CabinetRunActive() { return s_run != nullptr; }

// During a run the reference points into the run object, so it must not be held across
// ClearCabinetRun or another start.
const CabinetRunRecord& LastCabinetRun() { return s_run ? s_run->record : s_last; }

bool CabinetRunDone(bool& failed)
{
    // `failed` means something only when the function returns true; until then it is false.
    failed = false;
    if (!s_run || s_run->step != Step::Over) return false;
    failed = !s_run->record.over;
    return true;
}

// Returns false before touching a pose when there is no run, space, cabinet or song selection.
// After the run is over it still returns true and holds the head in place.
bool DriveCabinetRun(engine::XRDevice& device, double time, engine::Transform* space)
{
    if (!s_run || !space) return false;
    CabinetRunState& run = *s_run;
    auto* cabinet = engine::Object::FindObjectOfType<Cabinet::CabinetManager>();
    if (!cabinet || !SongSelectionManager::s_instance) return false;
    auto* gift = engine::Object::FindObjectOfType<Utils::GiftBox>(true);
    engine::Transform* root = cabinet->transform();
    // The cabinet's facing, from its turn alone: wrapped, its scale is 0.
    const Vector3 facing = root->rotation() * Vector3(0, 0, -1);
    const Vector3 standWorld = root->position() + facing * STAND_OFF + Vector3(0, HEAD_HEIGHT, 0);
    engine::ControllerInput& right = device.input(engine::HandSide::Right);
    // Poses are in tracking space while scene objects are in world space, so targets are converted
    // here. Only the hand's position changes, not its rotation.
    auto handAt = [&](const Vector3& world) { right.pose.position = space->InverseTransformPoint(world); };

    switch (run.step) {
    case Step::Wait:
        // The walk starts from the head's present position, so the view does not jump; falling
        // through takes the first stride in the same frame.
        run.head = device.headInput.pose.position;
        Say("orvex: walking to the arcade cabinet\n");
        Enter(run, Step::Walk, time);
        [[fallthrough]];
    case Step::Walk: {
        const Vector3 target = space->InverseTransformPoint(standWorld);
        // At 72 frames a second this is 1.2 / 72, about 1.7 cm a frame.
        run.head = Towards(run.head, target, WALK_SPEED * static_cast<float>(engine::Time::deltaTime()));
        if ((run.head - target).magnitude() < 1e-3f) {
            // A missing, inactive or already opened box sends the run straight to the button.
            const bool wrapped = gift && gift->gameObject()->activeInHierarchy() && !gift->opened;
            Enter(run, wrapped ? Step::Unwrap : Step::Press, time);
            if (wrapped) Say("orvex: unwrapping the cabinet's gift box\n");
        } else if (time - run.since > WALK_GIVE_UP) {
            GiveUp(run, "the player did not get there");
        }
        break;
    }
    case Step::Unwrap:
        if (gift && !gift->opened) {
            // Once the box is open the hand is no longer placed on it, and the run waits for the
            // cabinet to grow to full scale before pressing.
            handAt(gift->transform()->position());
        } else if (root->localScale().x >= 1.0f) {
            run.record.giftOpened = true;
            Enter(run, Step::Press, time);
        } else if (time - run.since > WALK_GIVE_UP) {
            GiveUp(run, "its gift box did not open");
        }
        break;
    case Step::Press:
        if (cabinet->GameInProgress()) {
            run.record.played = true;
            Say("orvex: the cabinet's round begins\n");
            Enter(run, Step::Steer, time);
        } else if (cabinet->playButton && cabinet->playButton->activeInHierarchy()) {
            // The button arms a few seconds after it shows: the hand rests on it.
            handAt(cabinet->playButton->transform()->position());
        }
        // The step is tested again because the branch above may just have moved on to steering.
        if (run.step == Step::Press && time - run.since > WALK_GIVE_UP) GiveUp(run, "its play button started nothing");
        break;
    case Step::Steer:
        if (!cabinet->GameInProgress()) {
            run.record.over = true;
            auto* scores = engine::Object::FindObjectOfType<Cabinet::CabinetScoreUI>(true);
            engine::Text* last = scores ? scores->lastScoreField.get() : nullptr;
            const std::string shown = last ? last->text() : std::string();
            // An empty or missing field gives -1, which keeps "no score shown" apart from a real
            // 0. The text "1200" gives 1200.
            run.record.score = shown.empty() ? -1 : std::atoi(shown.c_str());
            Say("orvex: the cabinet's round is over: score %s\n", shown.empty() ? "?" : shown.c_str());
            run.step = Step::Over;
        } else if (time - run.since > ROUND_GIVE_UP) {
            GiveUp(run, "its round did not end");
        } else if (cabinet->joystick) {
            // The hand starts 0.1 m along x from the base; after one second the angle is 1.2
            // radians and the offset about (0.036, 0, 0.093).
            const float a = static_cast<float>((time - run.since) * STEER_TURN);
            const Vector3 base = cabinet->joystick->transform()->position();
            handAt(base + Vector3(std::cos(a) * STEER_RADIUS, 0, std::sin(a) * STEER_RADIUS));
        }
        break;
    case Step::Over: break;
    }
    // Written whatever the step, so the player goes on standing at the cabinet while the hand
    // works.
    device.headInput.pose.position = run.head;
    return true;
}

}  // namespace orvex
