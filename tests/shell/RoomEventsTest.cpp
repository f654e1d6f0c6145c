/*
 * Sends events through the in-process room service and checks what they ask of the scene, the
 * local player, the power-up settings and the room's stored properties. The receivers below append
 * short strings to a vector the test owns, so one comparison checks both the calls and their
 * order. They live on the test's stack and are reached through file-level pointers given to
 * SceneSingletons, or through RoomEventHooks. The pointers are therefore nulled at the end of a
 * test body and the hooks reset in TearDown. Events and room changes are queued, so the tests call
 * DispatchCallbacks before reading a result.
 */
#include "support/StateTestFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"
#include "state/PowerupRules.h"
#include "state/RoomDriver.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "state/SessionPlayerState.h"

namespace statetest {
namespace {

using nlohmann::json;
using orvex::Game_InfoProvider;
using orvex::RoomEventHooks;
namespace RoomKeys = orvex::RoomKeys;
namespace RoomEvents = orvex::RoomEvents;

// A lobby space, found as the scene's, that writes down the teleport and
// ball events it hears.
struct HeardLobby : orvex::RoomLobbySpace {
    // Borrowed from the test and used without a null check, so it must be set before an event is
    // dispatched to this object.
    std::vector<std::string>* heard = nullptr;
    void RoomEntered() override {}
    void RoomLeft() override {}
    void BecameHost() override {}
    // The two numbers are joined with no separator: the items 2, 1, "u-other" become "teleport
    // 21u-other".
    void TeleportEvent(int n, int o, const std::string& id) override
    {
        heard->push_back("teleport " + std::to_string(n) + std::to_string(o) + id);
    }
    void DisintegrateEvent(bool, const engine::Vector3&) override {}
    void BallIdEvent(int id) override { heard->push_back("ball " + std::to_string(id)); }
    void DecalEvent(const std::string&, const json&) override {}
};
// SceneSingletons gets the address of this pointer rather than the object's, so the pointer has to
// outlive the test while the object does not. Setting it to null is what takes the object out of
// reach.
HeardLobby* s_heardLobby = nullptr;

// A room list, found as the scene's but never shown (so the room glue leaves
// it alone), that writes down a leave on a ban.
struct HeardList : orvex::RoomListView {
    std::vector<std::string>* heard = nullptr;
    bool RoomListActive() const override { return false; }
    bool OnFriendsView() const override { return false; }
    void SetOnFriendsView(bool) override {}
    void PopulateRooms(const std::vector<engine::Room>&) override {}
    void PopulateFriends(const std::vector<orvex::OrvexFriendInfo>&) override {}
    // Writes the call down without leaving the room, so the events queued behind a ban are still
    // delivered in the same dispatch.
    void LeaveRoom() override { heard->push_back("leave"); }
};
HeardList* s_heardList = nullptr;

// A menu, found as the scene's, that writes down a new host's mark and a song
// start's counter.
struct HeardMenu : orvex::RoomMenu {
    std::vector<std::string>* heard = nullptr;
    void OpenMultiplayerLoadingMenu() override {}
    void OpenMultiplayerLobbyMenu() override {}
    void OpenMultiplayerGameStartCounter() override { heard->push_back("counter"); }
    void MarkHostWasChanged() override { heard->push_back("host changed"); }
    void RefreshRoomsList() override {}
    void OpenHomeMenu() override {}
};
HeardMenu* s_heardMenu = nullptr;

// A room panel, found as the scene's, that shows while `shown` says so and
// counts the songs (event 1) it is handed.
struct HeardPanel : orvex::RoomPanelView {
    bool shown = true;
    // Counts calls rather than keeping the data, so a song replayed when the panel becomes active
    // would show up as one too many.
    int filled = 0;
    bool RoomPanelActive() const override { return shown; }
    void FillSelectedTrackData(const json&) override { ++filled; }
    void HandleSelectedPowerupsData(const json&) override {}
};
HeardPanel* s_heardPanel = nullptr;

// A playing driver, found as the scene's, that writes down the host's final
// count-down.
struct HeardDriver : orvex::RoomDriver {
    std::vector<std::string>* heard = nullptr;
    bool RoomDriverActive() const override { return true; }
    // The time is cut to a whole number, so 12.0 gives "sync 12". The suffix appears for a forced
    // start, so an expected entry without it also checks that force was false.
    void BeginFinalSyncCountdown(double t, bool force) override
    {
        heard->push_back("sync " + std::to_string(static_cast<int>(t)) + (force ? " forced" : ""));
    }
};
HeardDriver* s_heardDriver = nullptr;

// The local player, handed over as the session player's link is, that
// writes down what the room events ask of it.
struct HeardLocalPlayer : orvex::RoomLocalPlayer {
    std::vector<std::string>* heard = nullptr;
    // Starts false, so a song start is refused until a test sets it.
    bool ready = false;
    bool LocalPlayerReady() const override { return ready; }
    void SetLocalInGame() override { heard->push_back("in game"); }
    void InitStatsData() override { heard->push_back("stats"); }
    void ResetLocalWins() override { heard->push_back("wins"); }
    // The id a ban is compared with: event 5 carrying "someone else" leaves no entry, event 5
    // carrying "me" leads to "leave".
    std::string LocalSessionPlayerId() const override { return "me"; }
    void SetGlobalMuted(const std::string& id, bool muted) override
    {
        heard->push_back("mute " + id + (muted ? " on" : " off"));
    }
};

// A running power-up manager whose reading of every event fails.
struct FailingPowerups : orvex::RoomPowerups {
    bool PowerupManagerActive() const override { return true; }
    // The test looks for this exception's text in the log, so the two strings must change
    // together.
    void ReceivePowerupEvent(const json&, int) override { throw std::runtime_error("bad items"); }
};

class RoomEventsTest : public StateTest {
protected:
    // Hosting is a chain in which connecting and creating the room both need a dispatch before the
    // next step can rely on them. The creator becomes the master, and a second member joins so
    // that tests can send events from someone who is not the host.
    void SetUp() override
    {
        StateTest::SetUp();
        RoomEventHooks::Reset();
        info = CreateProvider();
        ASSERT_TRUE(rooms().ConnectUsingSettings());
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().CreateRoom("room", RoomEvents::MakeRoomOptions(true)));
        rooms().DispatchCallbacks();
        ASSERT_TRUE(rooms().isMasterClient());
        other = rooms().SimulatePlayerEntered("other", "u-other");
        rooms().DispatchCallbacks();
    }

    // The hooks may still point at objects from the finished test body, which are already
    // destroyed here. They are dropped before the base class takes the rest down.
    void TearDown() override
    {
        RoomEventHooks::Reset();
        StateTest::TearDown();
    }

    static engine::RoomService& rooms() { return engine::RoomService::Instance(); }
    int me() const { return rooms().localPlayer().actorNumber; }

    Game_InfoProvider* info = nullptr;
    // Actor number of the second member, whose user id is "u-other"; used as the sender of events
    // that do not come from the host.
    int other = 0;
};

TEST_F(RoomEventsTest, TheSongHandOverCarriesItsTwentyOneItemsInOrderWithTheirTypes)
{
    Game_InfoProvider::SetHoloMode(true);
    Game_InfoProvider::SetSuddenDeath(2);
    info->CurrentDifficulty = orvex::TrackDifficulty::Master;
    json items = RoomEvents::SelectedTrackItems("Lantern Run", "Kelvo", "hash-1", true);
    // Stops the test on a wrong size, because the loop below uses the item index to read `types`,
    // which has exactly 21 letters.
    ASSERT_EQ(items.size(), 21u);
    // s: string, i: int, b: bool, by index.
    const std::string types = "siiiiiibbiibibsiiiisb";
    for (std::size_t i = 0; i < items.size(); ++i) {
        switch (types[i]) {
        case 's': EXPECT_TRUE(items[i].is_string()) << i; break;
        case 'i': EXPECT_TRUE(items[i].is_number_integer()) << i; break;
        default: EXPECT_TRUE(items[i].is_boolean()) << i; break;
        }
    }
    // Values are checked next to the types because neighbouring items often share a type: two
    // swapped integers would pass the loop above. Index 12 is the 2 given to SetSuddenDeath, and
    // 14, 19 and 20 are the last three arguments of the call.
    EXPECT_EQ(items[0], "Lantern Run");
    EXPECT_EQ(items[2], 4);
    EXPECT_EQ(items[7], true);
    EXPECT_EQ(items[12], 2);
    EXPECT_EQ(items[14], "Kelvo");
    EXPECT_EQ(items[19], "hash-1");
    EXPECT_EQ(items[20], true);

    EXPECT_EQ(RoomEvents::SelectedPowerupsItems(true, {}).size(), 11u);
    json powerup = RoomEvents::PowerupActivatedItems(3, 2, 0, 2, "");
    // Compared as a whole array, so length, order and types are checked at once: the four numbers
    // come first as passed, then a bool at index 4 and a name at index 5.
    EXPECT_EQ(powerup, json::array({3, 2, 0, 2, false, "Andromeda"}));
}

TEST_F(RoomEventsTest, TheHostKeepsAndStoresItsOwnEventOneAndThePanelGetsItOnlyWhileActive)
{
    HeardPanel heardPanel;
    heardPanel.shown = false;
    s_heardPanel = &heardPanel;
    // Registered under the interface type, which is how the event code can find it without knowing
    // this class.
    engine::SceneSingletons::Register<HeardPanel, orvex::RoomPanelView>(&s_heardPanel);
    json items = RoomEvents::SelectedTrackItems("Lantern Run", "Kelvo", "hash-1", false);
    rooms().RaiseEvent(1, items, engine::ReceiverGroup::All, true);
    rooms().DispatchCallbacks();
    EXPECT_EQ(info->returnSetSongEventData, items);
    EXPECT_EQ(heardPanel.filled, 0);
    // A second dispatch, so that a room property stored while the first one was handing out the
    // event has arrived before it is read.
    rooms().DispatchCallbacks();
    // The null default makes a missing key fail the comparison instead of throwing.
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(RoomKeys::LastTrack, json()), items);

    heardPanel.shown = true;
    rooms().RaiseEvent(8, RoomEvents::SelectedPowerupsItems(true, {}), engine::ReceiverGroup::All, true);
    rooms().RaiseEvent(1, items, engine::ReceiverGroup::All, true);
    rooms().DispatchCallbacks();
    // One call, although two events were raised and an earlier song was kept while the panel was
    // hidden: event 8 does not fill the song, and the earlier song is not replayed.
    EXPECT_EQ(heardPanel.filled, 1);
    EXPECT_EQ(info->returnSetPowerupsEventData.size(), 11u);

    // Leaving the room forgets the song, not the power-ups.
    rooms().LeaveRoom();
    rooms().DispatchCallbacks();
    EXPECT_TRUE(info->returnSetSongEventData.is_null());
    EXPECT_EQ(info->returnSetPowerupsEventData.size(), 11u);
    s_heardPanel = nullptr;
}

TEST_F(RoomEventsTest, EachCodeReachesItsReceiverAndAHostOnlyCodeFromANonMasterIsDropped)
{
    std::vector<std::string> heard;
    HeardPanel heardPanel;
    s_heardPanel = &heardPanel;
    engine::SceneSingletons::Register<HeardPanel, orvex::RoomPanelView>(&s_heardPanel);
    HeardDriver driver;
    driver.heard = &heard;
    s_heardDriver = &driver;
    engine::SceneSingletons::Register<HeardDriver, orvex::RoomDriver>(&s_heardDriver);
    FailingPowerups powerups;
    RoomEventHooks::powerups = &powerups;
    HeardLocalPlayer local;
    local.heard = &heard;
    RoomEventHooks::localPlayer = &local;
    HeardList list;
    list.heard = &heard;
    s_heardList = &list;
    engine::SceneSingletons::Register<HeardList, orvex::RoomListView>(&s_heardList);
    HeardLobby lobby;
    lobby.heard = &heard;
    s_heardLobby = &lobby;
    engine::SceneSingletons::Register<HeardLobby, orvex::RoomLobbySpace>(&s_heardLobby);
    HeardMenu menu;
    menu.heard = &heard;
    s_heardMenu = &menu;
    engine::SceneSingletons::Register<HeardMenu, orvex::RoomMenu>(&s_heardMenu);

    // All twelve events are queued first and handled by one dispatch, in this order. The failing
    // and malformed ones sit in the middle, so the entries after them show that one bad event does
    // not stop the rest.
    rooms().SimulateEvent(6, 12.0, other);  // not the master's: dropped
    rooms().SimulateEvent(6, 12.0, me());
    rooms().SimulateEvent(3, nullptr, me());
    rooms().SimulateEvent(5, "someone else", me());
    rooms().SimulateEvent(5, "me", me());
    rooms().SimulateEvent(7, json::array({1}), other);  // its failure is logged
    rooms().SimulateEvent(9, json::array({"u-other", true}), me());
    rooms().SimulateEvent(9, json::array({"u-other"}), me());  // malformed: one console line
    rooms().SimulateEvent(10, json::array({2, 1, "u-other"}), other);
    rooms().SimulateEvent(12, 5001, me());
    rooms().SimulateEvent(4, nullptr, other);   // the old host is no master
    rooms().SimulateEvent(99, nullptr, other);  // unknown: ignored
    // Opened before the dispatch because the events are handled there, not when they are
    // simulated; the malformed mute would otherwise be logged unseen.
    engine::LogCapture log;
    rooms().DispatchCallbacks();
    // Seven entries for twelve events. The five without one are the other member's event 6, the
    // ban of someone else, the failing power-up, the malformed mute and the unknown code 99.
    EXPECT_EQ(heard, (std::vector<std::string>{"sync 12", "wins", "leave", "mute u-other on", "teleport 21u-other",
                                               "ball 5001", "host changed"}));
    EXPECT_NE(logText().find("Error receiving powerup event from the room service:\nbad items"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "The global-mute event could not be received"));
    s_heardLobby = nullptr;
    s_heardList = nullptr;
    s_heardMenu = nullptr;
    s_heardPanel = nullptr;
    s_heardDriver = nullptr;
}

TEST_F(RoomEventsTest, ASongStartReachesOnlyAReadyPlayerWithASong)
{
    std::vector<std::string> heard;
    HeardLocalPlayer local;
    local.heard = &heard;
    RoomEventHooks::localPlayer = &local;
    HeardMenu menu;
    menu.heard = &heard;
    s_heardMenu = &menu;
    engine::SceneSingletons::Register<HeardMenu, orvex::RoomMenu>(&s_heardMenu);

    RoomEvents::ReceiveTryLevelStart("Lantern Run", 185);  // not ready
    RoomEvents::ReceiveTryLevelStart("", 185);             // no song
    Frame();
    rooms().DispatchCallbacks();
    // A refused start still resets the stats, once per call, but opens no counter and marks nobody
    // as in game.
    EXPECT_EQ(heard, (std::vector<std::string>{"stats", "stats"}));
    EXPECT_FALSE(rooms().currentRoom()->customProperties.contains(RoomKeys::IsPlaying));

    heard.clear();
    local.ready = true;
    RoomEvents::ReceiveTryLevelStart("Lantern Run", 185);
    Frame();
    rooms().DispatchCallbacks();
    // The order matters: the counter opens first, then the player is marked in game, then the
    // stats are reset.
    EXPECT_EQ(heard, (std::vector<std::string>{"counter", "in game", "stats"}));
    // The defaults 0 and false differ from the expected values, so a property that was not written
    // fails here.
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(RoomKeys::EstimateTime, 0), 185);
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(RoomKeys::IsPlaying, false), true);
    s_heardMenu = nullptr;
}

// Uses no fixture, since these rules are checked without a room or a connection.
TEST(RoomEventRules, RoomLevelAndRoomOptions)
{
    // Difficulties 3 and 4 give level 2. The pair {5, 1} shows that this is not a simple "3 and
    // above" rule.
    for (auto [difficulty, level] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 1}}) {
        EXPECT_EQ(RoomEvents::RoomLevelFor(difficulty), level) << difficulty;
    }
    engine::RoomOptions options = RoomEvents::MakeRoomOptions(false);
    EXPECT_EQ(options.maxPlayers, 10);
    EXPECT_FALSE(options.isVisible);
    EXPECT_TRUE(options.publishUserId);
    // A vector comparison, so the order of the lobby keys counts as well as their presence.
    EXPECT_EQ(options.lobbyKeys, (std::vector<std::string>{RoomKeys::IsPlaying, RoomKeys::RoomLevel,
                                                           RoomKeys::BannedPlayers, RoomKeys::HostUsername}));
}

TEST_F(RoomEventsTest, TheHostsPowerupSettingsApplyAllAtOnceAndABadArrayChangesNothing)
{
    using R = orvex::PowerupRules;
    auto* me = engine::GameObject::Create("me")->AddComponent<orvex::SessionPlayerState>();
    me->isMine = true;
    // A value the event does not carry, set to something recognisable so that a handler resetting
    // all the rules would be caught.
    R::smolBonusDuration = 7;  // not carried: stays
    orvex::PowerupSwitches off;
    off.scoreMultiplierBonus = 6;
    off.zorbits = true;
    RoomEvents::HandleSelectedPowerupsData(RoomEvents::SelectedPowerupsItems(true, off));
    rooms().DispatchCallbacks();
    EXPECT_EQ(Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::Flat);
    EXPECT_EQ(R::scoreMultiplierBonus, 6);
    EXPECT_FALSE(R::scoreMultiplier);
    EXPECT_FALSE(R::enbiggen);
    EXPECT_TRUE(R::zorbits);
    EXPECT_EQ(R::smolBonusDuration, 7);
    EXPECT_EQ(rooms().currentRoom()->customProperties.value(RoomKeys::PowerupsActive, false), true);

    // Broken in three places: too short, a string at index 2, and a number in place of the last
    // bool. The last one is valid up to index 10, so it passes only if the whole array is checked
    // before anything is applied. The leading false and true differ from the settings in force,
    // which makes a partial change visible.
    const json bad[] = {json::array({false, true, 3}),
                        json::array({false, true, "3", true, true, true, true, true, true, true, true}),
                        json::array({false, true, 3, true, true, true, true, true, true, true, 1})};
    for (const json& items : bad) {
        // Set again on each round, because the previous bad array cleared it and the check below
        // would then pass without testing anything.
        me->isSetAsReady = true;
        RoomEvents::HandleSelectedPowerupsData(items);
        EXPECT_FALSE(me->isSetAsReady) << items.dump();
        EXPECT_EQ(Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::Flat) << items.dump();
        EXPECT_FALSE(R::scoreMultiplier) << items.dump();
    }
    EXPECT_NE(logText().find("There was a error setting multiplayer room powerups data "), std::string::npos);

    // Outside a room the player is taken off the room service.
    rooms().LeaveRoom();
    rooms().DispatchCallbacks();
    RoomEvents::HandleSelectedPowerupsData(RoomEvents::SelectedPowerupsItems(false, off));
    rooms().DispatchCallbacks();
    EXPECT_FALSE(rooms().isConnected());
    // The items sent outside the room asked for false, yet the mode from the earlier valid array
    // stays.
    EXPECT_EQ(Game_InfoProvider::PowerupModeEnabled(), orvex::PowerupMode::Flat);
}

}  // namespace
}  // namespace statetest
