// A room play with power-ups on: the driver starts the manager, keeps the
// score from the boards, picks the host notes and hangs a power-up on the
// first one as it is released.
#include "StageFixture.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_Note.h"
#include "play/SongEndChain.h"
#include "powerups/ControlInvaders.h"
#include "powerups/Powerup.h"
#include "powerups/PowerupEffects.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupRandom.h"
#include "state/InfoProviderSettings.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"

namespace orvex::testing {
namespace {

class PowerupPlayTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        PowerupRandom::fixedSeed = 5;
        RoomEventHooks::Reset();
        // A note a second from the start to the end of the song.
        for (int s = 1; s < 58; ++s)
            normalNotes()[s * 1000.0f] = {Note(0, 1.2f, s * 20.0f, std::to_string(s), -1, Note::NoteType::RightHanded)};
    }
    void TearDown() override
    {
        PowerupRandom::fixedSeed.reset();
        RoomEventHooks::Reset();
        StageTest::TearDown();
    }
    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }
    void JoinRoom()
    {
        ASSERT_TRUE(rooms().ConnectUsingSettings());
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().CreateRoom("room", RoomEvents::MakeRoomOptions(true)));
        rooms().DispatchCallbacks();
    }
};

TEST_F(PowerupPlayTest, PowerupModeNeedsTheRoomAndItsModeAndKeepsTheScoreFromTheBoards)
{
    struct Case {
        bool inRoom;
        PowerupMode mode;
        bool active;
    };
    const Case cases[] = {
        {true, PowerupMode::Flat, true},
        {true, PowerupMode::None, false},
        {false, PowerupMode::Flat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inRoom ? "in a room" : "alone") +
                     (c.mode == PowerupMode::Flat ? ", flat" : ", off"));
        engine::RoomService::ResetInstance();
        if (c.inRoom) JoinRoom();
        InfoProviderSettings::SetPowerupModeEnabled(c.mode);
        GameControlManager* driver = BuildTrack();
        ASSERT_TRUE(driver);
        EXPECT_EQ(driver->PowerupModeActive(), c.active);
        EXPECT_EQ(driver->scoreUploadDisabled, c.active);
        if (!c.active) continue;
        PowerupManager* manager = PowerupManager::s_instance;
        ASSERT_TRUE(manager);
        // The first host lies past the song's first 10 s.
        EXPECT_GE(manager->NextFlatNote().Position[2], 10 * 20.0f);
    }
}

TEST_F(PowerupPlayTest, TheFirstHostNoteCarriesAPowerupWhenItIsReleased)
{
    JoinRoom();
    InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    GameControlManager* driver = BuildTrack();
    ASSERT_TRUE(driver && driver->PowerupModeActive());
    PowerupManager* manager = PowerupManager::s_instance;
    const Note host = manager->NextFlatNote();
    Game_Note* hostNote = nullptr;
    for (Game_Note* note : driver->notesPool)
        if (note && note->NoteRef.Position == host.Position) hostNote = note;
    ASSERT_TRUE(hostNote);
    driver->notesPool.erase(std::remove(driver->notesPool.begin(), driver->notesPool.end(), hostNote),
                            driver->notesPool.end());
    driver->notesPool.push_front(hostNote);
    driver->CheckNotesQueue(hostNote->NoteTimeOnMS);
    EXPECT_TRUE(hostNote->hostingPowerup);
    ASSERT_TRUE(hostNote->hostedPowerup);
    auto* powerup = hostNote->hostedPowerup->GetComponent<Powerup>();
    ASSERT_TRUE(powerup);
    EXPECT_EQ(powerup->State(), PState::Available);
    EXPECT_NE(manager->NextFlatNote().Position, host.Position);
}

// The player's right hand follows the host note from its release: the hit
// collects its power-up, which waits on the platform until it is fired.
TEST_F(PowerupPlayTest, HittingAHostNoteCollectsItsPowerupOntoThePlatform)
{
    // No notes to miss before the hosts can start.
    std::erase_if(normalNotes(), [](const auto& entry) { return entry.first < 10000; });
    JoinRoom();
    InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }, 72 * 30)) << "the room's wait ends";
    PowerupManager* manager = PowerupManager::s_instance;
    const Note host = manager->NextFlatNote();
    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->NoteRef.Position == host.Position) note = n;
    ASSERT_TRUE(note);
    engine::XRRig* rig = engine::XR::rig();
    bool released = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (note->NoteIsActive()) {
                released = true;
                engine::XR::device().input(engine::HandSide::Right).pose.position =
                    rig->transform()->InverseTransformPoint(note->transform()->position());
            }
            return released && !note->NoteIsActive();
        },
        72 * 70));
    ASSERT_TRUE(manager->HasCollectedPowerup());
    Powerup* held = manager->CollectedPowerup();
    EXPECT_EQ(held->State(), PState::Collected);
    EXPECT_EQ(held->transform()->parent(), manager->PlatformPowerupAnchor());
}

// The real stage of a power-up play: a collected power-up shows on the HUD
// and the platform with its type's icon, firing a boost runs its effect,
// and a rival's attack flies in and lands, a swarm hit filling the drones.
TEST_F(PowerupPlayTest, TheStageShowsAndRunsThePowerupsOfARoomPlay)
{
    std::erase_if(normalNotes(), [](const auto& entry) { return entry.first < 10000; });
    JoinRoom();
    InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }, 72 * 30)) << "the room's wait ends";
    PowerupManager* manager = PowerupManager::s_instance;
    PowerupEffects* effects = PowerupEffects::s_instance;
    ASSERT_TRUE(manager && effects && effects->hud && effects->platformWrapper);
    PowerupHUD* hud = effects->hud;
    EXPECT_FALSE(hud->wrapper->activeSelf());
    EXPECT_FALSE(effects->platformWrapper->activeSelf());

    Powerup* powerup = manager->SpawnPowerup();
    ASSERT_TRUE(powerup);
    // Made from the scene's template, its look is its own, not the template's.
    ASSERT_TRUE(powerup->m_Wrap);
    EXPECT_EQ(powerup->m_Wrap->transform()->parent(), powerup->transform());
    powerup->type = PType::Multiplier;
    manager->CollectPowerup(powerup);
    ASSERT_TRUE(hud->wrapper->activeSelf());
    EXPECT_EQ(hud->icon->sprite, effects->icons[static_cast<int>(PType::Multiplier)]);
    EXPECT_NE(hud->icon->sprite, effects->icons[static_cast<int>(PType::Color)]);
    EXPECT_EQ(hud->label->text(), PowerupManager::GetPowerupNameByType(PType::Multiplier));
    EXPECT_TRUE(effects->platformWrapper->activeSelf());
    EXPECT_EQ(effects->platformIcon->sprite, hud->icon->sprite);

    d->ActivatePowerup();
    EXPECT_FALSE(hud->wrapper->activeSelf());
    EXPECT_FALSE(manager->HasCollectedPowerup());
    EXPECT_GT(manager->TimeRemaining(PType::Multiplier), 0);
    EXPECT_NE(std::find(effects->Played().begin(), effects->Played().end(), "burst"), effects->Played().end());

    // A rival's attack as the manager starts it once the event is read
    // (its checks have their own tests): the missile flies in and lands.
    auto land = [&](PType type) {
        const std::size_t before = effects->Played().size();
        effects->TriggerAttack(false, type);
        return StepUntil(
            [&] {
                return std::find(effects->Played().begin() + static_cast<long>(before), effects->Played().end(),
                                 "damage") != effects->Played().end();
            },
            72 * 5);
    };
    ASSERT_TRUE(land(PType::Color)) << "the colour missile lands";
    EXPECT_TRUE(manager->ColorPowerupActive());
    EXPECT_TRUE(d->colorPowerupActive);
    // Taking the results puts the player's own colours back.
    d->GetComponent<SongEndChain>()->LeaderboardAndStatsMangement();
    EXPECT_FALSE(d->colorPowerupActive);
    ASSERT_TRUE(ControlInvaders::s_instance);
    ASSERT_TRUE(land(PType::Zorbits)) << "the swarm missile lands";
    ControlInvaders* swarm = ControlInvaders::s_instance;
    ASSERT_GT(swarm->GetInvadersCount(), 0);
    // Each drone fires from its own launcher, not from the template's.
    auto* drone = swarm->central.scriptInvader.get();
    ASSERT_TRUE(drone && drone->launcher);
    EXPECT_EQ(drone->launcher->parent(), drone->transform());
}

// Event 7 from the room reaches the running play's manager through the link
// its start handed over, and nothing once the manager is gone.
TEST_F(PowerupPlayTest, ARoomsPowerupEventReachesThePlaysManagerUntilItGoes)
{
    JoinRoom();
    InfoProviderSettings::SetPowerupModeEnabled(PowerupMode::Flat);
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }, 72 * 30)) << "the room's wait ends";
    PowerupManager* manager = PowerupManager::s_instance;
    ASSERT_TRUE(manager);
    auto* me = engine::GameObject::Create("me")->AddComponent<SessionPlayerState>();
    me->isMine = true;
    me->currentlyPlaying = true;
    const int other = rooms().SimulatePlayerEntered("other", "u-other");
    rooms().DispatchCallbacks();
    // A direct send of a boost to the local player.
    const nlohmann::json boost = nlohmann::json::array(
        {static_cast<int>(PType::Multiplier), -1, 0, rooms().localPlayer().actorNumber, true, "other"});
    rooms().SimulateEvent(7, boost, other);
    rooms().DispatchCallbacks();
    EXPECT_GT(manager->TimeRemaining(PType::Multiplier), 0);

    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(RoomEventHooks::powerups, nullptr);
    rooms().SimulateEvent(7, boost, other);
    rooms().DispatchCallbacks();
}

}  // namespace
}  // namespace orvex::testing
