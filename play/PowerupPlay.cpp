// The driver's side of a room play with power-ups: its view for the
// manager, the manager's start, host notes at release and the firing.
#include "play/PowerupPlay.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/vr/Input.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "notes/Game_ScoreManager.h"
#include "play/GameControlManager.h"
#include "powerups/ControlInvaders.h"
#include "powerups/MissileMoveInvader.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupManager.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

namespace {

// Adapter handed to the power-up manager, so that power-up code reaches the driver through the
// PowerupDriver interface. It keeps a bare reference and no state of its own, so the driver has to
// outlive it.
class DriverPowerups : public PowerupDriver {
public:
    explicit DriverPowerups(GameControlManager& driver) : d(driver) {}

    bool PowerupPlayRunning() const override { return d.isPlaying && !d.IsPaused(); }
    // The order is right hand, left hand, one-hand special, two-hand special; whoever reads the
    // list by index depends on it.
    std::vector<engine::Color> PlayerNoteColors() const override
    {
        return {d.m_defaultIndicatorColorRight, d.m_defaultIndicatorColorLeft, d.m_OneHandSpecialIndicatorColor,
                d.m_TwoHandSpecialIndicatorColor};
    }
    void ApplyNoteColors(const std::vector<engine::Color>& colors) override
    {
        // The colours are set before the shader pass, and that pass runs for both hands at once.
        d.SetNoteColors(colors);
        d.DoShader(false, PlayDriverView::AllowedControl::Both);
    }
    void SetColorPowerup(bool on) override { on ? d.ActivateColorPowerup() : d.DeactivateColorPowerup(); }
    void SetVanishPowerup(bool on) override { on ? d.ActivateVanishPowerup() : d.DeactivateVanishPowerup(); }
    void SetPrismaticPowerup(bool on) override { on ? d.ActivatePrismaticPowerup() : d.DeactivatePrismaticPowerup(); }
    void SetSmolPowerup(bool on) override { on ? d.ActivateSmolPowerup() : d.DeactivateSmolPowerup(); }
    void SetEnbiggenPowerup(bool on) override { on ? d.ActivateEnbiggenPowerup() : d.DeactivateEnbiggenPowerup(); }
    void ActivateScoreMultiplierReward() override { d.ActivateScoreMultiplierReward(); }
    void ResetZWarpPowerupScale() override { d.ResetZWarpPowerupScale(); }
    void TriggerPowerupAttackHaptics() override
    {
        // Each orb is tested on its own, so a missing one does not keep the other from buzzing.
        for (Game_ControllIndicator* orb : {d.leftControllerIndicator, d.rightControllerIndicator})
            if (orb) orb->PowerupAttackHaptics();
    }
    void MissileHitHead(engine::Transform* missile) override { d.OnMovementCheck(missile, true); }

private:
    GameControlManager& d;
};

}  // namespace

bool PowerupPlay::PowerupModeActive() const
{
    // The conditions run from left to right: the statics are tested before the settings are read,
    // and the manager before it is asked for its types.
    const PowerupManager* manager = g.powerupManager.get();
    return InfoProviderStatics::s_instance && InfoProviderSettings::PowerupModeEnabled() != PowerupMode::None &&
           GameControlManager::InRoom() && manager && manager->AnyPowerupTypesEnabled() && !g.IsExperienceStage();
}

void PowerupPlay::InitPowerupManager()
{
    // This test is looser than PowerupModeActive: no enabled type is needed and an experience
    // stage passes. The manager can therefore be started while PowerupModeActive is still false.
    PowerupManager* manager = g.powerupManager.get();
    if (!manager || !InfoProviderStatics::s_instance ||
        InfoProviderSettings::PowerupModeEnabled() == PowerupMode::None || !GameControlManager::InRoom())
        return;
    // The view is made once and reused on later calls. The manager receives a plain pointer to it,
    // so this object has to stay alive as long as the manager uses the view.
    if (!m_powerupDriver) m_powerupDriver = std::make_unique<DriverPowerups>(g);
    PowerupEffects* effects = PowerupEffects::s_instance;
    // A stage without effects still starts the manager, with null for both the template and the
    // effects. PowerupAttackParent creates its object if there is none yet.
    if (effects) effects->attackParent = g.PowerupAttackParent();
    manager->Init(m_powerupDriver.get(), Game_ScoreManager::s_instance, InfoProviderStatics::s_instance,
                  effects ? effects->powerupTemplate : nullptr, effects);
    g.orbPowerups = &PowerupManager::ForOrbs();
    // A power-up play is no play of one's own: its score is not uploaded.
    if (g.PowerupModeActive()) g.DisableScoreUpload();
    // Written for both outcomes, so a true left from an earlier start is cleared when power-ups
    // are off.
    if (Game_ScoreManager::s_instance) Game_ScoreManager::s_instance->powerupModeActive = g.PowerupModeActive();
}

// CheckNotesQueue calls this once for each note it releases, and gives the note its ordinary looks
// when the answer is false.
bool PowerupPlay::ReleasePowerupHost(Game_Note* note)
{
    PowerupManager* manager = g.powerupManager.get();
    if (!note || !manager || !g.PowerupModeActive() || !manager->IsNextHost(note->NoteRef)) return false;
    // A failure here costs this note its power-up, never the play.
    try {
        Powerup* powerup = manager->SpawnPowerup();
        // No power-up from the manager counts as a plain release: the note hosts nothing and false
        // goes back.
        if (powerup) note->HostPowerup(powerup->gameObject());
        return powerup != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

void PowerupPlay::ActivatePowerup()
{
    PowerupManager* manager = g.powerupManager.get();
    // The manager is not reached while the play is stopped or paused, so an early press leaves the
    // held power-up alone.
    if (manager && g.isPlaying && !g.IsPaused() && g.PowerupModeActive()) manager->ActivatePowerup(true, nullptr);
}

void PowerupPlay::PowerupDeveloperKeys()
{
    PowerupManager* manager = g.powerupManager.get();
    if (!manager || !g.PowerupModeActive()) return;
    // The two keys are tested separately, so pressing both in one frame fires colour first and
    // then smol.
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) manager->ForcePowerupEffect(PType::Color);
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) manager->ForcePowerupEffect(PType::Smol);
}

void PowerupPlay::PauseDroneSwarm(bool pause)
{
    // Static because it needs nothing from the driver. With no swarm in the stage the call does
    // nothing.
    if (ControlInvaders* swarm = ControlInvaders::s_instance) swarm->PauseAll(pause);
}

// ---------------------------------------------------------------- the driver's names

bool GameControlManager::PowerupModeActive() const { return m_powerupPlay->PowerupModeActive(); }
void GameControlManager::ActivatePowerup() { m_powerupPlay->ActivatePowerup(); }

}  // namespace orvex

ENGINE_MEMBER_HOOK(orvex::GameControlManager, orbPowerups);
