/*
 * Ties the song driver together: the constructor creates one helper object for each area of play,
 * and methods here forward to them or answer small queries. The helpers work on the driver's own
 * state through the reference they receive, so the driver has to outlive them. Each frame, Update
 * stops at game over, then handles lost headset focus, height measuring, the pause hold and the
 * power-up keys, in that order.
 */
#include "play/GameControlManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/math/ColorUtility.h"
#include "engine/physics/Collider.h"
#include "engine/render/PlayableDirector.h"
#include "engine/services/RoomService.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "engine/web/WebRequest.h"
#include "notes/BoxingModeHelper.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/LifeBarHelper.h"
#include "notes/ScoreInterfaceController.h"
#include "notes/SpinObstacle.h"
#include "notes/SpinWallHelper.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "play/HeadAndPointerChecks.h"
#include "play/HitsAndFails.h"
#include "play/ModifierReport.h"
#include "play/MovementMeasures.h"
#include "play/OrbLooks.h"
#include "play/PauseControls.h"
#include "play/PlayerPlacement.h"
#include "play/PowerupPlay.h"
#include "play/ReleaseQueues.h"
#include "play/RoomPlay.h"
#include "play/SongEndChain.h"
#include "play/SongLibraryLinks.h"
#include "play/SpecialSections.h"
#include "play/SpinFollow.h"
#include "play/SpiralPlay.h"
#include "play/StageSetUp.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "play/ZWarp.h"
#include "powerups/PowerupManager.h"
#include "stages/Game_TileManager.h"
#include "state/AnalyticsSend.h"
#include "state/OrvexFileManager.h"
#include "state/PauseMenuView.h"
#include "state/PlatformStatus.h"
#include "state/PlayInputs.h"
#include "state/PlaySpeed.h"
#include "state/SceneFade.h"
#include "state/SessionPlayerState.h"

namespace orvex {

// ---------------------------------------------------------------- queries

bool GameControlManager::InRoom()
{
    const auto& rooms = engine::RoomService::Instance();
    return rooms.isConnected() && rooms.inRoom();
}

// The state object's setting wins whenever there is one; the scene value m_IsOneHandMode is only
// the fallback.
bool GameControlManager::OneHandMode() const
{
    return hasStateObject() ? inputs().modifiers.OneHandMode : m_IsOneHandMode;
}
int GameControlManager::PointerController() const { return hasStateObject() ? inputs().PointerController : 0; }

PlayTrackView* GameControlManager::Track() const { return trackController; }

// Returns null when the scene has no indicator for that hand, so callers must check the result.
engine::Transform* GameControlManager::OrbToPlace(bool left) const
{
    const Game_ControllIndicator* orb = left ? leftControllerIndicator : rightControllerIndicator;
    return orb ? orb->transform() : nullptr;
}

// ---------------------------------------------------------------- creation

GameControlManager::GameControlManager()
{
    // Each part receives this driver while the constructor is still running. A part's own
    // constructor must not reach for the parts created below it, whose pointers are still null.
    m_specials = std::make_unique<SpecialSections>(*this);
    m_orbLooks = std::make_unique<OrbLooks>(*this);
    m_pauseControls = std::make_unique<PauseControls>(*this);
    m_roomPlay = std::make_unique<RoomPlay>(*this);
    m_zWarp = std::make_unique<ZWarp>(*this);
    m_spinFollow = std::make_unique<SpinFollow>(*this);
    m_spiralPlay = std::make_unique<SpiralPlay>(*this);
    m_powerupPlay = std::make_unique<PowerupPlay>(*this);
    m_movementMeasures = std::make_unique<MovementMeasures>(*this);
    m_releaseQueues = std::make_unique<ReleaseQueues>(*this);
    m_hitsAndFails = std::make_unique<HitsAndFails>(*this);
    m_modifierReport = std::make_unique<ModifierReport>(*this);
    m_stageSetUp = std::make_unique<StageSetUp>(*this);
    m_playerPlacement = std::make_unique<PlayerPlacement>(*this);
    m_headAndPointerChecks = std::make_unique<HeadAndPointerChecks>(*this);
}

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// types of the parts, which the header only declares.
GameControlManager::~GameControlManager() = default;

// Passes the address of s_instance, not its current value, with the driver type and the views it
// serves as. A further view has to be added to this list to be registered along with them.
void GameControlManager::RegisterInstance()
{
    engine::SceneSingletons::Register<GameControlManager, PlayDriverView, RunningSong, ControllerOrbsHolder, PausedSong,
                                      Spiral::SpiralDriver, RoomDriver, Versus::VersusDriver>(&s_instance);
}

void GameControlManager::SaveSystemSettingsDirect()
{
    // The chain copies the driver's values back and writes them, and does
    // nothing while the song plays or in the tutorial.
    if (auto* chain = gameObject()->GetComponent<SongEndChain>()) chain->SaveSystemSettings();
}

// ---------------------------------------------------------------- placement

float GameControlManager::BaseSpeedLevel() const { return PlaySpeed::BASE_SPEED; }
// The selected speed is used directly as the table index, so it must lie within hyperSpeed.
float GameControlManager::HyperBaseSpeed() const { return PlaySpeed::hyperSpeed[SpeedSelected()]; }

engine::Vector3 GameControlManager::SeatedObstaclePosition(int kind, engine::Vector3 pos, float h, float v)
{
    return PlayerPlacement::SeatedObstaclePosition(kind, pos, h, v);
}

// ---------------------------------------------------------------- height

float GameControlManager::GetUserHeight()
{
    // Looks the head up by name on each call and reads its world height. Without a head object the
    // result is 1.0, which callers cannot tell from a measured height.
    auto* follower = engine::GameObject::Find(engine::XRRig::kHeadName);
    return follower ? follower->transform()->position().y : 1.0f;
}

// The focus test relies on its order: the headset is asked only while a song plays and only on the
// OCULUS platform.
void GameControlManager::Update()
{
    // Game over stops everything below, including the pause hold. A song that is merely not
    // playing does not, so the pause controls are still updated then.
    if (isOnGameOver) return;
    // The headset store's runtime reports a lost focus only through this query.
    if (isPlaying && PlatformStatus::CurrentVRPlatform() == PlatformStatus::VRPlatform::OCULUS &&
        !engine::XR::hasInputFocus())
        StartGame(false);
    // Called once per frame while the flag is set, so the measuring time depends on the frame
    // rate: 45 frames take half a second at 90 frames per second.
    if (calcHeightMedia) GetStandingHeightMedian();
    m_pauseControls->UpdatePauseHold();
    m_powerupPlay->PowerupDeveloperKeys();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::GameControlManager);
