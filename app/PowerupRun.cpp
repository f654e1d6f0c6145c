#include "app/PowerupRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRDevice.h"
#include "play/GameControlManager.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupManager.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "ui/widgets/VRKey.h"

#include <cstdio>
#include <memory>
#include <set>

namespace orvex {

namespace {

// A player takes a moment to see what came before firing it.
constexpr double FIRE_AFTER = 1.0;
// Seconds between two presses of the enable key while the mode stays off.
constexpr double ENABLE_RETRY = 1.0;

struct PowerupRunState {
    bool print = true;
    double enablePressedAt = -1e9;
    bool enableSaid = false;
    // The held power-up as the display beside the score names it.
    std::string held;
    double heldSince = 0;
    bool pressing = false;
    engine::ControllerButton button = engine::ControllerButton::Trigger;
    engine::HandSide hand = engine::HandSide::Right;
    // The incoming missiles already counted.
    std::set<int> arrived;
    PowerupRunRecord record;
};

std::unique_ptr<PowerupRunState> s_run;
PowerupRunRecord s_last;

template <typename... Args>
void Say(const char* format, Args... values)
{
    if (!s_run || !s_run->print) return;
    std::printf(format, values...);
    std::fflush(stdout);
}

// The held power-up's name beside the score; empty while none is shown.
std::string HeldName()
{
    auto* hud = engine::Object::FindObjectOfType<PowerupHUD>();
    if (!hud || !hud->wrapper || !hud->wrapper->activeInHierarchy() || !hud->label) return {};
    return hud->label->text();
}

// The power-up button of the player's settings: 1 either trigger, 2 either
// grip, 3 the left trigger, 4 the right trigger.
void ChooseButton(PowerupRunState& run)
{
    const int code = InfoProviderStatics::s_instance ? InfoProviderSettings::ActivatePowerupButton() : 4;
    run.button = code == 2 ? engine::ControllerButton::Grip : engine::ControllerButton::Trigger;
    run.hand = code == 3 ? engine::HandSide::Left : engine::HandSide::Right;
}

std::string PowerupName(PType type) { return PowerupManager::GetPowerupNameByType(type); }

// The attacks that reached this player: each incoming missile, once it has
// arrived, landed (the damage plays) or met the shield.
void ReadImpacts(PowerupRunState& run)
{
    const PowerupEffects* effects = PowerupEffects::s_instance;
    for (const PowerupAttackMissile* missile : engine::Object::FindObjectsOfType<PowerupAttackMissile>()) {
        if (missile->outgoing || missile->moving || !run.arrived.insert(missile->GetInstanceID()).second) continue;
        const std::string name = PowerupName(missile->type);
        if (effects && effects->activeShield) {
            run.record.blocked.push_back(name);
            Say("orvex: power-up taken by the shield: %s\n", name.c_str());
        } else {
            run.record.hit.push_back(name);
            Say("orvex: power-up hit: %s\n", name.c_str());
        }
    }
}

}  // namespace

void StartPowerupRun(bool print)
{
    s_run = std::make_unique<PowerupRunState>();
    s_run->print = print;
    s_last = {};
}

void ClearPowerupRun()
{
    if (s_run) s_last = s_run->record;
    s_run.reset();
}

void EndPowerupRun()
{
    if (!s_run) return;
    const PowerupRunRecord& r = s_run->record;
    Say("orvex: power-ups: %zu came, %zu fired, %zu hit, %zu taken by the shield\n", r.came.size(), r.fired.size(),
        r.hit.size(), r.blocked.size());
    ClearPowerupRun();
}

bool PowerupRunActive() { return s_run != nullptr; }

const PowerupRunRecord& LastPowerupRun() { return s_run ? s_run->record : s_last; }

bool PowerupRunModeOn(engine::GameObject* roomPanel)
{
    if (!s_run) return true;
    PowerupRunState& run = *s_run;
    if (InfoProviderSettings::PowerupModeEnabled() != PowerupMode::None) {
        if (!run.enableSaid) {
            run.enableSaid = true;
            Say("orvex: power-ups on for the room\n");
        }
        return true;
    }
    const double now = engine::Time::time();
    if (roomPanel && now - run.enablePressedAt >= ENABLE_RETRY) {
        run.enablePressedAt = now;
        VRKey::Press(roomPanel, "EnableAction");
    }
    return false;
}

void DrivePowerupRun(engine::XRDevice& device, double time)
{
    if (!s_run) return;
    PowerupRunState& run = *s_run;
    engine::ControllerInput& hand = device.input(run.hand);
    if (run.pressing) {
        hand.Release(run.button);
        run.pressing = false;
    }
    const GameControlManager* driver = GameControlManager::s_instance;
    if (!driver || !driver->isPlaying) {
        run.held.clear();
        return;
    }
    ReadImpacts(run);
    const std::string held = HeldName();
    if (held != run.held) {
        // A newer one replaces the held one on the display.
        if (!held.empty()) {
            run.record.came.push_back(held);
            Say("orvex: power-up came: %s\n", held.c_str());
        } else if (!run.held.empty() && time - run.heldSince >= FIRE_AFTER) {
            run.record.fired.push_back(run.held);
            Say("orvex: power-up fired: %s\n", run.held.c_str());
        }
        run.held = held;
        run.heldSince = time;
    }
    if (!run.held.empty() && time - run.heldSince >= FIRE_AFTER && !driver->IsPaused()) {
        ChooseButton(run);
        device.input(run.hand).Press(run.button);
        run.pressing = true;
    }
}

}  // namespace orvex
