// The room controller's readiness count and power-up event, as the menu's
// room keys reach them.
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/RoomEvents.h"
#include "state/SessionPlayerState.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

namespace {

// A session player whose owner actor is a plain field, so a test can give it the host's number or
// the number of someone who never joined.
struct Player : orvex::SessionPlayerState {
    int owner = 0;
    int OwnerActorNumber() const override { return owner; }
};

class RoomControllerCountsTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // The room service is one shared instance, so it is replaced before use; a room left by an
        // earlier test would otherwise still be there.
        engine::RoomService::ResetInstance();
        info = CreateProvider();
        auto& rooms = engine::RoomService::Instance();
        // Connecting and creating the room are each followed by a dispatch, so that the result is
        // in place before the next step relies on it.
        rooms.ConnectUsingSettings();
        rooms.DispatchCallbacks();
        rooms.CreateRoom("room", orvex::RoomEvents::MakeRoomOptions(true));
        rooms.DispatchCallbacks();
        ASSERT_TRUE(rooms.isMasterClient());
    }
    void TearDown() override
    {
        StateTest::TearDown();
        engine::RoomService::ResetInstance();
    }
    // Lists a player with the provider and hands back the pointer, so a test can change its
    // readiness after it is listed.
    Player* AddPlayer(int owner, bool ready)
    {
        auto* p = engine::GameObject::Create("Player")->AddComponent<Player>();
        p->owner = owner;
        p->isSetAsReady = ready;
        info->SessionPlayers.emplace_back(p);
        return p;
    }

    orvex::Game_InfoProvider* info = nullptr;
};

TEST_F(RoomControllerCountsTest, TheHostAndReadyPlayersDoNotCountAsNotReady)
{
    const auto roomPanel = [] { return engine::SceneSingletons::Find<orvex::MenuRoomPanel>(); };
    EXPECT_EQ(roomPanel(), nullptr);  // no controller, no count
    auto* controller = engine::GameObject::Create("Room Panel")->AddComponent<orvex::MultiplayerRoomController>();
    const int host = engine::RoomService::Instance().localPlayer().actorNumber;
    AddPlayer(host, false);
    AddPlayer(host + 1, true);
    Player* late = AddPlayer(host + 2, false);
    info->SessionPlayers.emplace_back();  // an empty slot
    // Of the four slots only host + 2 counts: the host is not ready but is left out, host + 1 is
    // ready, and the empty slot must be passed over without being read.
    EXPECT_EQ(controller->TotalNotReady(), 1);
    ASSERT_EQ(roomPanel(), controller);
    EXPECT_EQ(roomPanel()->TotalNotReady(), 1);
    // The count is taken afresh at each call, so a changed flag shows without any notice to the
    // controller.
    late->isSetAsReady = true;
    EXPECT_EQ(roomPanel()->TotalNotReady(), 0);

    // The host's event 8 carries the room's rules as they stand, which the
    // power-up settings panel changes.
    orvex::PowerupRules::zWarp = false;
    orvex::PowerupRules::scoreMultiplierBonus = 6;
    roomPanel()->SendSelectedPowerupsEvent();
    const auto& sent = engine::RoomService::Instance().sentEvents();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().code, 8);
    EXPECT_EQ(sent.back().receivers, engine::ReceiverGroup::All);
    EXPECT_TRUE(sent.back().reliable);
    EXPECT_EQ(sent.back().content, orvex::RoomEvents::SelectedPowerupsItems(
                                       orvex::Game_InfoProvider::PowerupModeEnabled() != orvex::PowerupMode::None,
                                       orvex::RoomEvents::CurrentPowerupSwitches()));
    // The comparison above builds its expected value from the same rules, so these two checks pin
    // the slots: index 4 holds zWarp and index 2 the score bonus.
    EXPECT_EQ(sent.back().content[4], false);
    EXPECT_EQ(sent.back().content[2], 6);

    engine::GameObject::Destroy(controller->gameObject());
    // The object is gone for the lookup only once a frame has passed after Destroy.
    Frame();
    EXPECT_EQ(roomPanel(), nullptr);  // the menu counts 0 without one
}

}  // namespace
