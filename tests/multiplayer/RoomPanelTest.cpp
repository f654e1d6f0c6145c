// The room panel on the room service's stand-in: the host's song hand-over,
// how every player applies it, the periodic checks and the host's rules as
// far as this client carries them out.
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "charts/SongsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Texture.h"
#include "engine/services/NetworkView.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Graphic.h"
#include "engine/web/WebClient.h"
#include "multiplayer/MultiplayerPlayerItem.h"
#include "multiplayer/MultiplayerRoomController.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/RoomPanelMenu.h"
#include "state/Game_InfoProvider.h"
#include "state/MenuRoomHooks.h"
#include "state/RoomEvents.h"
#include "state/RoomGlue.h"
#include "support/StateTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using orvex::Game_InfoProvider;
using orvex::MultiplayerRoomController;
using orvex::RoomKeys::BannedPlayers;
using orvex::RoomKeys::MutedPlayers;

// Fetched anew on each call, since SetUp, TearDown and one of the tests reset the instance and a
// reference kept across that could be stale.
engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

// Expected labels are looked up by key, so the tests don't depend on the wording of a language.
std::string S(const std::string& key) { return Game_InfoProvider::GetString(key); }

// The power-up settings panel as the room panel reaches it: counts its
// redraws while its slot holds it.
struct CountedPowerupPanel : orvex::PowerupPanelView {
    // The registry is given the address of this slot and not of an object, so the slot has to be
    // static and outlive each panel that fills it.
    static inline CountedPowerupPanel* s_instance = nullptr;
    int enableButtons = 0;
    int syncs = 0;
    CountedPowerupPanel()
    {
        s_instance = this;
        engine::SceneSingletons::Register<CountedPowerupPanel, orvex::PowerupPanelView>(&s_instance);
    }
    ~CountedPowerupPanel() override
    {
        // Empties the slot only while it still holds this object, so that an older panel going
        // away would not drop a newer one.
        if (s_instance == this) s_instance = nullptr;
    }
    CountedPowerupPanel(const CountedPowerupPanel&) = delete;
    CountedPowerupPanel& operator=(const CountedPowerupPanel&) = delete;
    void ShowEnableButtons() override { ++enableButtons; }
    void SyncPanelAfterEventReceived() override { ++syncs; }
};

// Most tests follow one order: fill the library, enter a room with Host or Guest, file players
// with AddMe or AddPlayer, and only then open the panel, because opening it already reads all of
// these. After that they call the panel directly or run Frames, and read the result from the sent
// events, the room's properties or the panel's fields.
class RoomPanelTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // Reset before each test as well as after it, so no room, sent event or user id carries
        // over from elsewhere.
        engine::RoomService::ResetInstance();
        info = CreateProvider();
        Rooms().SetUserId("me");
        Rooms().SetNickName("Me");
        Rooms().ConnectUsingSettings();
        // The service delivers its callbacks here and not inside the calls that cause them, which
        // is why connecting, creating and joining are each followed by a dispatch.
        Rooms().DispatchCallbacks();

        songs = engine::GameObject::Create("Songs")->AddComponent<orvex::SongsProvider>();
        track = engine::GameObject::Create("Selected")->AddComponent<orvex::Game_Track_Kelvo>();
        menu = std::make_shared<StandInMenu>(*this);
        // The callback captures the fixture, so TearDown has to remove it before the fixture is
        // gone; a later log line would otherwise write into a destroyed vector.
        logToken = engine::Log::AddCallback(
            [this](const std::string& m, const std::string&, engine::LogType) { logged.push_back(m); });
    }
    void TearDown() override
    {
        engine::Log::RemoveCallback(logToken);
        StateTest::TearDown();
        engine::RoomService::ResetInstance();
    }

    // Frames until the preview's file request is answered (the file is read
    // on the web client's worker).
    void UntilPreviewLoaded(int frames = 200)
    {
        // The request may go out some frames after the song is applied, and its answer is taken up
        // in a later frame, so waiting and stepping alternate. The loop has no early exit: 200
        // frames are about 3.3 s of game time, and the same loop with 120 serves to show that
        // nothing more loads within 2 s.
        for (int i = 0; i < frames; ++i) {
            engine::WebClient::Default().WaitUntilIdle(std::chrono::seconds(10));
            Frames(1);
        }
    }
    int Logged(const std::string& part) const
    {
        int n = 0;
        // Each message counts once at most, however often the text occurs in it.
        for (const auto& m : logged) n += m.find(part) != std::string::npos;
        return n;
    }

    // Leaves this client as master of a new room. A failed ASSERT ends only this helper, not the
    // test that called it; the same holds for Guest.
    void Host()
    {
        Rooms().CreateRoom("Room One", orvex::RoomEvents::MakeRoomOptions(true));
        Rooms().DispatchCallbacks();
        ASSERT_TRUE(Rooms().isMasterClient());
    }

    // Joins a room whose host is actor 1, with these properties.
    void Guest(json properties = json::object(), const std::string& name = "Their Room",
               const std::string& hostNick = "Hosty")
    {
        // The room is planted with actor 1 as its master before the join, so this client enters as
        // an ordinary player under another number. The properties are part of the planted room and
        // are therefore there before a panel opens. Tests that need the host as sender or target
        // use actor 1 and "host-id".
        engine::Room room;
        room.name = name;
        room.maxPlayers = 10;
        room.customProperties = std::move(properties);
        room.players[1] = engine::RoomPlayer{1, "host-id", hostNick, json::object(), false};
        room.masterClientId = 1;
        Rooms().AddRemoteRoom(room);
        Rooms().JoinRoom(name);
        Rooms().DispatchCallbacks();
        ASSERT_TRUE(Rooms().inRoom());
        ASSERT_FALSE(Rooms().isMasterClient());
    }

    // A room player's object as the room would make it, in the session table.
    orvex::OrvexSessionPlayer* AddPlayer(int actor, const std::string& id, int wins = 0)
    {
        auto* object = engine::GameObject::Create("Player " + id);
        auto* view = object->AddComponent<engine::NetworkView>();
        // Both numbers are set before the player component is added, so the component finds a view
        // that already says whose it is. The player counts as our own when the two are equal.
        view->ownerActorNumber = actor;
        view->localActorNumber = Rooms().localPlayer().actorNumber;
        auto* player = object->AddComponent<orvex::OrvexSessionPlayer>();
        player->id = id;
        player->wins = wins;
        // Filed straight into the table, with no check for duplicates and no notice to the panel.
        // The test about a player entering the table goes through RefreshSessionRooms instead.
        info->SessionPlayers.emplace_back(player);
        return player;
    }
    // Needs a room already entered, as the actor number comes from there.
    orvex::OrvexSessionPlayer* AddMe() { return AddPlayer(Rooms().localPlayer().actorNumber, "me"); }

    orvex::MultiplayerPlayerItem* RowOf(orvex::OrvexSessionPlayer* player)
    {
        auto* row = engine::GameObject::Create("Row")->AddComponent<orvex::MultiplayerPlayerItem>();
        row->baseClient = player;
        return row;
    }

    // A chart that is not built in stands for a user's own song. The author is fixed to "Band" to
    // match TrackItems and the audio cache key. The returned pointer is the one in the library, so
    // a test can still change the chart, as the coming-soon case does.
    std::shared_ptr<orvex::Chart> AddSong(const std::string& name, const std::string& hash, bool builtIn = true)
    {
        auto chart = std::make_shared<orvex::Chart>();
        chart->Name = name;
        chart->Author = "Band";
        chart->LeaderboardHash = hash;
        chart->IsAdminOnly = builtIn;
        chart->IsInit = true;
        chart->Beatmapper = "Mapper";
        library.push_back(chart);
        // The library is handed over whole each time, so songs added earlier stay in it.
        songs->SetSongsList(library);
        return chart;
    }

    // The panel with the fields the tests read.
    MultiplayerRoomController* MakePanel()
    {
        auto* object = engine::GameObject::Create("Room Panel");
        // Activation runs the first refresh at once: it hands over the host's song, picks the
        // guest's and fills the labels. The menu and the fields must therefore be in place first.
        // The cover image and the start and wait objects are not set here; tests that need them
        // add them afterwards.
        object->SetActive(false);
        auto* panel = object->AddComponent<MultiplayerRoomController>();
        panel->menu = menu;
        const auto text = [object](const char* name) {
            return engine::GameObject::CreateChild(object, name)->AddComponent<engine::Text>();
        };
        const auto child = [object](const char* name) { return engine::GameObject::CreateChild(object, name); };
        panel->songNameField = text("Song");
        panel->modeField = text("Mode");
        panel->difficultyField = text("Difficulty");
        panel->roomTitleField = text("Title");
        panel->timeLeftField = text("TimeLeft");
        panel->winsTitleField = text("WinsTitle");
        panel->readyButtonLabel = text("ReadyLabel");
        panel->pushToTalkLabel = text("PushToTalk");
        panel->voiceChatLabel = text("VoiceChat");
        panel->voiceChatFadeLabel = text("VoiceFade");
        panel->announcerLabel = text("Announcer");
        panel->accessLevelLabel = text("Access");
        panel->playButton = child("Play");
        panel->ownerButtons = child("OwnerButtons");
        panel->playerButtons = child("PlayerButtons");
        panel->preloader = child("Preloader");
        panel->PublicIcon = child("PublicIcon");
        panel->PrivateIcon = child("PrivateIcon");
        // The tooltip hangs below its icon, so hiding the icon hides both.
        const auto icon = [&](MultiplayerRoomController::ModifierIcon& i, const char* name) {
            i.icon = child(name);
            i.toolTip = engine::GameObject::CreateChild(i.icon.get(), "ToolTip")->AddComponent<engine::Text>();
        };
        icon(panel->accuracyIcon, "Accuracy");
        icon(panel->njsIcon, "Speed");
        icon(panel->noteSizeIcon, "NoteSize");
        icon(panel->obstaclesIcon, "Obstacles");
        icon(panel->spinModeIcon, "Spin");
        icon(panel->spinIntensityIcon, "SpinIntensity");
        icon(panel->spiralIntensityIcon, "Spiral");
        icon(panel->rhythmModeIcon, "Rhythm");
        icon(panel->forceIcon, "Force");
        icon(panel->gridScaleIcon, "GridScale");
        object->SetActive(true);
        return panel;
    }

    // Event 1 as a host with these settings would send it.
    static json TrackItems(const std::string& name, const std::string& hash, int difficulty = 1)
    {
        // The hand-over is a plain array read by position. The tests use 0 for the name, 1 stage,
        // 2 difficulty, 3 modifiers mode, 4 accuracy, 5 force, 9 speed, 10 note size, 11
        // obstacles, 16 spin, 17 and 18 the spin and spiral intensities, and overwrite single
        // slots to build their cases.
        json items = orvex::RoomEvents::SelectedTrackItems(name, "Band", hash, false);
        items[2] = difficulty;
        return items;
    }

    // Holds all codes since the service was reset, including those the panel sent as it opened, so
    // tests look at the last one.
    std::vector<int> SentCodes() const
    {
        std::vector<int> codes;
        for (const auto& e : Rooms().sentEvents()) codes.push_back(e.code);
        return codes;
    }

    // Callbacks are dispatched after each frame, so what a frame asked of the room is known before
    // the next one. At the default step 60 frames are one second, and the tests write their waits
    // in that unit.
    void Frames(int n, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
            Rooms().DispatchCallbacks();
        }
    }

    json RoomProperty(const char* key) const
    {
        // Null means the key is not set, which differs from an empty list. This client must be in
        // a room, as the room is not checked.
        const auto& props = Rooms().currentRoom()->customProperties;
        return props.contains(key) ? props[key] : json();
    }

    Game_InfoProvider* info = nullptr;
    orvex::SongsProvider* songs = nullptr;
    orvex::Game_Track_Kelvo* track = nullptr;
    // Grows with each AddSong and is the full list the provider is given.
    orvex::SongsProvider::ChartList library;
    // This list and the three counters below are written by the menu and read by the tests to see
    // what the panel asked for.
    std::vector<std::string> selectedInMenu;
    int announced = 0;
    int askedHostChange = 0;
    int previews = 0;
    engine::Log::Token logToken = 0;
    std::vector<std::string> logged;

    // The menu every panel made here is handed: its selected song is the
    // fixture's record, and it writes down what the panel asks of it.
    class StandInMenu : public orvex::RoomPanelMenu {
    public:
        // Keeps a reference to the fixture, so track and the counters are read when the panel
        // calls and not when the menu is made.
        explicit StandInMenu(RoomPanelTest& test) : t(test) {}
        orvex::Game_Track_Kelvo* SelectedTrack() const override { return t.track; }
        bool ForceStageExperienceOnPlay() const override { return false; }
        void SetForceStageExperienceOnPlay(bool) override {}
        // Copies what identifies the chart into the selected record, which the panel then reads
        // back through SelectedTrack. The file path and the clip are left alone, so the preview
        // tests set them on the record themselves.
        void SelectRoomSong(const orvex::Chart& chart) override
        {
            t.selectedInMenu.push_back(chart.Name);
            t.track->m_name = chart.Name;
            t.track->m_author = chart.Author;
            t.track->LeaderboardHash = chart.LeaderboardHash;
            t.track->IsCustomSong = !chart.IsAdminOnly;
        }
        void PlayPreviewAudio() override { ++t.previews; }
        void StopPreviewAudio() override {}
        void AskHostChange() override { ++t.askedHostChange; }
        void ShowLeaderboard(bool) override {}
        void QueryLeaderboard() override {}
        void PlayReadyAnnouncer() override { ++t.announced; }

    private:
        RoomPanelTest& t;
    };
    std::shared_ptr<StandInMenu> menu;
};

TEST_F(RoomPanelTest, TheHostsRefreshHandsOverTheMenuSongOrTheLastOneThenThePowerups)
{
    struct Case {
        const char* menuSong;
        const char* lastPlayed;
        std::vector<int> codes;
        const char* sentName;
    };
    // The menu's song wins, then the last one played. With neither name there is no event 1,
    // although both hashes are still set: the name decides. Event 8, the power-ups, goes out in
    // all three cases.
    const Case cases[] = {
        {"Menu Song", "Old Song", {1, 8}, "Menu Song"},
        {"", "Old Song", {1, 8}, "Old Song"},
        {"", "", {8}, nullptr},
    };
    Host();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuSong + std::string("/") + c.lastPlayed);
        track->m_name = c.menuSong;
        track->LeaderboardHash = "menu-hash";
        Game_InfoProvider::LasPlayID = c.lastPlayed;
        Game_InfoProvider::LastPlayHash = "old-hash";
        // Events pile up over the three cases, so each one looks only at those sent after this
        // point.
        const std::size_t before = Rooms().sentEvents().size();
        auto* panel = MakePanel();
        std::vector<int> codes;
        for (std::size_t i = before; i < Rooms().sentEvents().size(); ++i)
            codes.push_back(Rooms().sentEvents()[i].code);
        EXPECT_EQ(codes, c.codes);
        if (c.sentName) {
            EXPECT_EQ(Rooms().sentEvents()[before].content[0], c.sentName);
        }
        // The frame after Destroy lets the old panel go before the next case opens its own.
        engine::GameObject::Destroy(panel->gameObject());
        Frames(1);
    }
}

TEST_F(RoomPanelTest, AGuestTakesTheKeptSongElseTheRoomsLastTrack)
{
    AddSong("Kept Song", "kept");
    AddSong("Room Song", "room");
    // Only the room's property names a song at this point, so opening the panel has to fall back
    // on it.
    Guest({{orvex::RoomKeys::LastTrack, TrackItems("Room Song", "room")}});
    AddMe();
    auto* panel = MakePanel();
    EXPECT_EQ(selectedInMenu, std::vector<std::string>{"Room Song"});
    EXPECT_EQ(Game_InfoProvider::LasPlayID, "Room Song");
    EXPECT_TRUE(Rooms().sentEvents().empty());  // a guest hands nothing over

    // Both sources are now present and name different songs, which shows that the kept event wins
    // over the room's property.
    info->returnSetSongEventData = TrackItems("Kept Song", "kept");
    panel->UpdateRoomInfoThreaded();
    EXPECT_EQ(selectedInMenu.back(), "Kept Song");
}

TEST_F(RoomPanelTest, TheTitleShowsTheRoomAndHostNamesWithoutTheirTags)
{
    // Names are typed by players: their tags would restyle the title or end
    // the host colour early.
    Guest(json::object(), "<b>Late</b> <size=300%>Night</size>", "<color=#FF0000>Hosty</color></color><i>");
    AddMe();
    auto* panel = MakePanel();
    // Stripping covers tags without a partner too: the extra closing colour tag and the unclosed
    // italic are gone. The tags left in the title are the panel's own.
    EXPECT_EQ(panel->roomTitleField->text(),
              "Late Night\n<size=50%><color=#7B787E>HOST</color> <color=#53D2FF>Hosty</color>");
}

TEST_F(RoomPanelTest, ApplyingTheSongSetsTheSettingsButNeverTheStage)
{
    AddSong("Song", "h1");
    Host();
    AddMe();
    auto* panel = MakePanel();
    // The sender's stage is 9 and ours is 4, so a hand-over that carried the stage along would
    // show up as 9.
    Game_InfoProvider::SetCurrentStage(4);
    json items = TrackItems("Song", "h1", 2);
    items[1] = 9;       // the sender's stage
    items[3] = 1;       // modifiers mode
    items[9] = 2;       // speed level
    items[11] = false;  // obstacles off
    items[16] = 3;      // spin: full turn
    items[20] = true;
    panel->FillSelectedTrackData(items);
    EXPECT_EQ(Game_InfoProvider::CurrentStage(), 4);
    EXPECT_EQ(info->CurrentDifficulty, static_cast<orvex::TrackDifficulty>(2));
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 2);
    EXPECT_FALSE(Game_InfoProvider::Obstacles());
    EXPECT_EQ(Game_InfoProvider::RotationModeEnabled(), orvex::RotationMode::FULL);
    EXPECT_TRUE(Game_InfoProvider::LastStageExperienceOnPlay);
    EXPECT_EQ(Game_InfoProvider::LastPlayHash, "h1");
    EXPECT_EQ(panel->songNameField->text(), "Song\n<size=80%>Band\n");
}

TEST_F(RoomPanelTest, TheHostMarksHardRoomsForDifficultyThreeAndFour)
{
    AddSong("Song", "h1");
    Host();
    auto* panel = MakePanel();
    // Level 2 belongs to difficulties 3 and 4 alone. It is no "3 and up" rule: 5 falls back to
    // level 1 like 0, 1 and 2.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 1}};
    for (auto [difficulty, level] : cases) {
        panel->FillSelectedTrackData(TrackItems("Song", "h1", difficulty));
        Rooms().DispatchCallbacks();
        EXPECT_EQ(RoomProperty(orvex::RoomKeys::RoomLevel), level) << "difficulty " << difficulty;
    }
}

TEST_F(RoomPanelTest, TheHostIsReadyWithTheSongUnlessItIsComingSoon)
{
    AddSong("Song", "h1");
    AddSong("Soon", "h2")->DisplayAsSoon = true;
    Host();
    auto* me = AddMe();
    auto* panel = MakePanel();
    // Opening the panel may already have set these, so they are cleared to make sure that what
    // follows comes from the hand-over itself.
    me->isSetAsReady = me->hasTargetSong = false;

    // The chart is in the library, yet the hand-over neither shows the play button nor makes the
    // host ready. The second song then turns on all three with the same call.
    panel->FillSelectedTrackData(TrackItems("Soon", "h2"));
    EXPECT_FALSE(panel->playButton->activeSelf());
    EXPECT_FALSE(me->isSetAsReady);
    EXPECT_FALSE(me->hasTargetSong);

    panel->FillSelectedTrackData(TrackItems("Song", "h1"));
    EXPECT_TRUE(panel->playButton->activeSelf());
    EXPECT_TRUE(me->isSetAsReady);
    EXPECT_TRUE(me->hasTargetSong);
}

TEST_F(RoomPanelTest, AMissingSongOrABrokenHandOverShowsItsLook)
{
    AddSong("Song", "h1");
    Guest();
    auto* me = AddMe();
    // Starts out ready, so the check below shows that a song this player lacks takes the ready
    // state back.
    me->isSetAsReady = true;
    auto* panel = MakePanel();

    // The name in the title comes from the event, as the library has no such chart. The menu's
    // selected record is emptied, so no earlier song stays selected.
    panel->FillSelectedTrackData(TrackItems("Unknown", "nope"));
    EXPECT_EQ(panel->songNameField->text(), "Unknown\n<size=60%><color=#FF1D6B>" + S("labelMultNoSong"));
    EXPECT_FALSE(me->isSetAsReady);
    EXPECT_FALSE(me->hasTargetSong);
    EXPECT_FALSE(panel->playerButtons->activeSelf());
    EXPECT_TRUE(track->m_name.empty());

    Game_InfoProvider::SetSpeedLevel(1);
    json broken = TrackItems("Song", "h1");
    // One slot of the wrong type spoils the whole hand-over, even though the song itself is known.
    // The speed was set to 1 beforehand to show that it keeps its value.
    broken[9] = "fast";  // not an int
    panel->FillSelectedTrackData(broken);
    EXPECT_EQ(panel->songNameField->text(), "<color=#FF1D6B>" + S("labelMultServerErr1"));
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 1);  // nothing of it was applied
    EXPECT_NE(logText().find("There was a error setting multiplayer room song data "), std::string::npos);
}

TEST_F(RoomPanelTest, TheModifierIconsLineUpByRankWithTheirToolTips)
{
    AddSong("Song", "h1");
    Host();
    auto* panel = MakePanel();
    json items = TrackItems("Song", "h1");
    // The values are mixed so that some icons show and others don't. Obstacles being on is the
    // normal state and gets no icon; only a setting that differs from its default does.
    items[4] = 0;   // accuracy off
    items[5] = 3;   // force on, so no rhythm icon
    items[9] = 2;   // speed: 3x
    items[10] = 2;  // big notes
    items[11] = true;
    items[16] = 4;  // spin 360+
    items[17] = 2;  // spin intensity at its default: no icon
    items[18] = 0;
    panel->FillSelectedTrackData(items);
    struct Shown {
        MultiplayerRoomController::ModifierIcon* icon;
        int rank;
        std::string tip;
    };
    // Expected left to right. An empty tip means that the tooltip is not checked.
    const Shown shown[] = {{&panel->forceIcon, 0, ""},
                           {&panel->njsIcon, 1, "3x"},
                           {&panel->noteSizeIcon, 2, S("labelBig")},
                           {&panel->spinModeIcon, 3, "360+"}};
    for (const Shown& s : shown) {
        EXPECT_TRUE(s.icon->icon->activeSelf()) << s.icon->icon->name();
        // Hidden icons leave no gap. Each visible one stands 0.6 further right than the one
        // before, here at 0, 0.6, 1.2 and 1.8, although accuracy and obstacles are off.
        EXPECT_FLOAT_EQ(s.icon->icon->transform()->localPosition().x, 0.6f * static_cast<float>(s.rank))
            << s.icon->icon->name();
        if (!s.tip.empty()) {
            EXPECT_EQ(s.icon->toolTip->text(), s.tip);
        }
    }
    for (auto* hidden : {&panel->accuracyIcon, &panel->obstaclesIcon, &panel->spinIntensityIcon,
                         &panel->spiralIntensityIcon, &panel->rhythmModeIcon, &panel->gridScaleIcon})
        EXPECT_FALSE(hidden->icon->activeSelf()) << hidden->icon->name();

    // With force off the rhythm icon may show again; the two exclude each other.
    items[5] = 0;
    items[9] = 1;
    items[10] = 1;
    items[17] = 1;
    items[18] = 3;
    panel->FillSelectedTrackData(items);
    // The tooltip reads one more than the level: level 1 gives "2x" and level 2 gave "3x".
    EXPECT_EQ(panel->njsIcon.toolTip->text(), "2x");
    EXPECT_EQ(panel->noteSizeIcon.toolTip->text(), S("labelSmall"));
    // The two intensities count differently: 1 in the spin slot and 3 in the spiral slot both read
    // as the wild setting.
    EXPECT_EQ(panel->spinIntensityIcon.toolTip->text(), S("modeSpinIntensityWild"));
    EXPECT_EQ(panel->spiralIntensityIcon.toolTip->text(), S("modeSpinIntensityWild"));
    EXPECT_TRUE(panel->rhythmModeIcon.icon->activeSelf());
}

TEST_F(RoomPanelTest, AUserSongPreviewsItsExtractedOggBeforeItsWavAndABuiltInOneItsCachedClip)
{
    namespace fs = std::filesystem;
    const fs::path user = m_tmp / "user";
    // The temp path is asked for only after the root is set, so that the files land under this
    // test's folder.
    orvex::Serializer::SetPathToUse(user.string());
    const fs::path extracted = fs::path(orvex::Serializer::CHART_TEMP_PATH()) / "mine.orvex";
    fs::create_directories(extracted);
    const fs::path ogg = fs::path(ORVEX_SOURCE_DIR) / "content" / "songs" / "Mirela Voss-Lantern Run" / "audio.ogg";
    // The names are chosen so that a.wav sorts before b.ogg. Taking the first file by name would
    // pick the text file, so the clip can only load if the type decides.
    fs::copy_file(ogg, extracted / "b.ogg");
    std::ofstream(extracted / "a.wav") << "not read: an ogg comes first";
    Game_InfoProvider::SetMultiplayerAudioPreview(1);
    AddSong("Mine", "mine-hash", false);
    auto builtIn = AddSong("Built", "built-hash");
    Host();
    auto* panel = MakePanel();

    // Set by hand because the menu's SelectRoomSong doesn't fill it. Its file name, mine.orvex, is
    // what leads to the extracted folder of the same name; the chart file itself is never created
    // here.
    track->FilePath = (user / "CustomSongs" / "mine.orvex").string();
    panel->FillSelectedTrackData(TrackItems("Mine", "mine-hash"));
    UntilPreviewLoaded();
    ASSERT_NE(track->m_clip, nullptr);
    EXPECT_TRUE(track->m_clip->isStreamed());
    // The duration is cut to whole seconds, not rounded.
    EXPECT_EQ(track->DurationOnSeconds, static_cast<int>(track->m_clip->length()));
    EXPECT_GT(track->DurationOnSeconds, 0);
    EXPECT_EQ(previews, 1);
    // The song's hash is remembered here, which is how the same song handed over again is known
    // and not loaded twice.
    EXPECT_EQ(panel->lastPreviewedItem, "mine-hash");

    // The same song again loads nothing more.
    panel->FillSelectedTrackData(TrackItems("Mine", "mine-hash"));
    UntilPreviewLoaded(120);
    EXPECT_EQ(previews, 1);

    // A built-in song's clip comes from the audio cache under "author-name".
    auto cached = engine::AudioClip::Create("cached", 800, 1, 8000, false);
    // "Band" is the author that AddSong gives, "Built" the song's name.
    orvex::OrvexsFinder::AddToCache("Band-Built", cached);
    // Cleared so that the check below can't be met by the clip of the song before.
    track->m_clip = nullptr;
    panel->FillSelectedTrackData(TrackItems("Built", "built-hash"));
    UntilPreviewLoaded(120);
    EXPECT_EQ(track->m_clip, cached);
    EXPECT_EQ(previews, 2);
    (void)builtIn;
}

// The menu's selected song carries no cover of its own: a user's song shows
// the one the library wrote from the chart's image when it read the chart. A
// hash that is no plain name reads no file outside the library's folder.
TEST_F(RoomPanelTest, AUserSongShowsTheCoverTheLibraryWroteFromTheChartsOwnImage)
{
    auto* finderObject = engine::GameObject::Create("[OrvexsFinder]");
    // Inactive until both flags are set, since they steer what the finder does as it starts. The
    // cache path is read only after activation, which fills it.
    finderObject->SetActive(false);
    auto* finder = finderObject->AddComponent<orvex::OrvexsFinder>();
    finder->GetFilesOnStart = false;
    finder->UseThreadForTrackLoad = false;
    finderObject->SetActive(true);
    ASSERT_FALSE(finder->ImagesCachePath.empty());
    // Writes a real PNG of the given size. The two covers differ in size, 4 by 2 and 8 by 8, so
    // the texture tells which file was read.
    const auto writeCover = [](const std::string& path, int width, int height) {
        const std::vector<std::uint8_t> png =
            engine::Texture2D(width, height, engine::TextureFormat::RGBA32, false).EncodeToPNG();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };
    writeCover(finder->ImagesCachePath + "mine-hash.png", 4, 2);
    // This file does exist, one folder above the cache. An empty cover below therefore means that
    // the path was turned down and not that nothing was found.
    writeCover(finder->ImagesCachePath + "../outside.png", 8, 8);
    AddSong("Mine", "mine-hash", false);
    AddSong("Outside", "../outside", false);
    Host();
    auto* panel = MakePanel();
    // MakePanel leaves the cover unset, so it has to be there before the first song is applied.
    panel->coverImage = engine::GameObject::CreateChild(panel->gameObject(), "Cover")->AddComponent<engine::RawImage>();

    panel->FillSelectedTrackData(TrackItems("Mine", "mine-hash"));
    Frames(90);
    ASSERT_NE(panel->coverImage->texture(), nullptr);
    EXPECT_EQ(panel->coverImage->texture()->width(), 4);
    EXPECT_EQ(panel->coverImage->texture()->height(), 2);

    panel->FillSelectedTrackData(TrackItems("Outside", "../outside"));
    Frames(90);
    // Shows that the second song really was taken up. Without this, an empty cover could also mean
    // that the panel had not got to it yet.
    EXPECT_EQ(panel->lastPreviewedItem, "../outside");
    EXPECT_EQ(panel->coverImage->texture(), nullptr);
}

TEST_F(RoomPanelTest, AnUnreadablePreviewIsLoggedAndPlaysNothing)
{
    namespace fs = std::filesystem;
    const fs::path user = m_tmp / "user";
    orvex::Serializer::SetPathToUse(user.string());
    const fs::path extracted = fs::path(orvex::Serializer::CHART_TEMP_PATH()) / "bad.orvex";
    fs::create_directories(extracted);
    // The file is there and can be read, so it is the decoding that fails and not the request.
    std::ofstream(extracted / "audio.ogg") << "no audio in here";
    Game_InfoProvider::SetMultiplayerAudioPreview(1);
    AddSong("Bad", "bad-hash", false);
    Host();
    auto* panel = MakePanel();
    track->FilePath = (user / "CustomSongs" / "bad.orvex").string();
    panel->FillSelectedTrackData(TrackItems("Bad", "bad-hash"));
    UntilPreviewLoaded();
    EXPECT_EQ(track->m_clip, nullptr);
    EXPECT_EQ(previews, 0);
    // Exactly one entry over 200 frames: a failed preview is not tried again each frame.
    EXPECT_EQ(Logged("Multiplayer GetAudioClip Error "), 1);
}

TEST_F(RoomPanelTest, PlayersComingAndGoingRefreshThePanelAndTheHostClearsAStalePlayingMark)
{
    // Made before the panel, so its slot is filled when the panel looks for it.
    CountedPowerupPanel powerups;
    const int& enableButtons = powerups.enableButtons;
    const int& powerupSyncs = powerups.syncs;
    Host();
    AddMe();
    auto* panel = MakePanel();
    panel->ownerStartButtons = engine::GameObject::Create("Start");
    panel->waitForSongMessage = engine::GameObject::Create("Wait");
    Frames(1);
    // A host receives its own power-up event as well, and takes it as the signal to redraw.
    EXPECT_EQ(powerupSyncs, 1);  // the host's own event 8 came back
    const int refreshes = enableButtons;

    // The room claims a song is being played, but no session player has inGame set. The refresh
    // that follows the newcomer has to notice this and clear the mark.
    Rooms().SetRoomProperties({{orvex::RoomKeys::IsPlaying, true}});
    const int actor = Rooms().SimulatePlayerEntered("Other", "other-id");
    Rooms().DispatchCallbacks();
    EXPECT_TRUE(panel->preloader->activeSelf()) << "loading until the refresh";
    Frames(2);
    EXPECT_FALSE(panel->preloader->activeSelf());
    EXPECT_GT(enableButtons, refreshes);
    EXPECT_EQ(RoomProperty(orvex::RoomKeys::IsPlaying), false) << "nobody is in a song";

    // While someone plays, the host waits instead of starting, and the
    // wins title becomes the live score's.
    auto* other = AddPlayer(actor, "other-id");
    // Set directly on the player, with no event or callback, so only the periodic check can notice
    // it. The wait of 122 frames is just over 2 s and covers one such check.
    other->inGame = true;
    Frames(2 * 60 + 2);
    EXPECT_FALSE(panel->ownerStartButtons->activeSelf());
    EXPECT_TRUE(panel->waitForSongMessage->activeSelf());
    EXPECT_EQ(panel->winsTitleField->text(), S("labelMultCurrentScore"));
    other->inGame = false;
    Frames(2 * 60 + 2);
    EXPECT_TRUE(panel->ownerStartButtons->activeSelf());
    EXPECT_EQ(panel->winsTitleField->text(), S("labelWins"));

    Rooms().SimulatePlayerLeft(actor);
    Rooms().DispatchCallbacks();
    // Counted as soon as the callback is dispatched, without waiting for a frame.
    EXPECT_EQ(panel->playersLeft, 1);
    Frames(2);
    EXPECT_EQ(panel->playersLeft, 1) << "no lobby space here to take the leaver off";
}

TEST_F(RoomPanelTest, ASessionPlayerEnteringTheTableShowsInThePlayerListOnTheNextFrame)
{
    Host();
    AddMe();
    auto* panel = MakePanel();
    Frames(2);
    // The panel's list holds handles, so players are compared by the object behind them.
    auto listed = [&](const orvex::OrvexSessionPlayer* p) {
        return std::any_of(panel->filterPlayers.begin(), panel->filterPlayers.end(),
                           [p](const auto& h) { return h.get() == p; });
    };

    // The room's copy of another player files itself in the table as the
    // room makes it; no room callback comes.
    auto* object = engine::GameObject::Create("Player other");
    auto* view = object->AddComponent<engine::NetworkView>();
    view->ownerActorNumber = 7;
    view->localActorNumber = Rooms().localPlayer().actorNumber;
    auto* other = object->AddComponent<orvex::OrvexSessionPlayer>();
    // This call is the only news the panel gets. It must not rebuild the list on the spot, as the
    // next check shows, but mark it to be rebuilt on the following frame.
    info->RefreshSessionRooms(other);
    EXPECT_FALSE(listed(other));
    Frames(1);
    EXPECT_TRUE(listed(other)) << "the list is rebuilt on the next frame";
}

TEST_F(RoomPanelTest, TimeLeftReadsMinutesAndSecondsOrDots)
{
    // 187 s is 3 times 60 plus 7, and a fraction is dropped. Minutes run past two digits instead
    // of turning into hours: 6000 s reads 100:00. Anything that is no number, null included, gives
    // dots.
    const std::pair<json, std::string> cases[] = {{187, "03:07"},   {187.9, "03:07"}, {0, "00:00"},
                                                  {6000, "100:00"}, {json(), "..."},  {"soon", "..."}};
    for (const auto& [value, text] : cases) EXPECT_EQ(MultiplayerRoomController::FormatTimeLeft(value), text) << value;

    Host();
    auto* panel = MakePanel();
    Frames(1);
    EXPECT_EQ(panel->timeLeftField->text(), "...");
    Rooms().SetRoomProperties({{orvex::RoomKeys::EstimateTime, 187}});
    // The label is refreshed on a timer, so the new property shows only after just over 5 s.
    Frames(5 * 60 + 2);
    EXPECT_EQ(panel->timeLeftField->text(), "03:07");
}

TEST_F(RoomPanelTest, TheReadyAnnouncerPlaysOnceAllAreReadyAndAgainAfterSomeoneWasNot)
{
    Host();
    AddMe();
    const int other = Rooms().SimulatePlayerEntered("Other", "other-id");
    Rooms().DispatchCallbacks();
    auto* guest = AddPlayer(other, "other-id");
    // Ready before the panel opens. The announcer goes by the change from not ready to ready, so 3
    // s of everyone being ready stay silent.
    guest->isSetAsReady = true;
    MakePanel();
    Frames(3 * 60);
    EXPECT_EQ(announced, 0);  // nobody became ready: nothing to announce

    guest->isSetAsReady = false;
    // These frames let the panel see the player as not ready. Switching back without a frame in
    // between would leave no change to notice.
    Frames(2);
    guest->isSetAsReady = true;
    Frames(2);
    EXPECT_EQ(announced, 1);
    // Not ready and ready again at once: the next waits out the 2 s.
    guest->isSetAsReady = false;
    Frames(2);
    guest->isSetAsReady = true;
    Frames(2);
    EXPECT_EQ(announced, 1);
    // The second change came only a few frames after the first announcement. It is held back and
    // not dropped, so once the 2 s have passed the count reaches 2.
    Frames(2 * 60);
    EXPECT_EQ(announced, 2);
}

TEST_F(RoomPanelTest, AListedGuestLeavesAsSoonAsThePanelOpensAndTakesItsMute)
{
    // Our id comes second in the list, so a look at the first entry alone would miss it.
    Guest({{BannedPlayers, json::array({"someone", "me"})}});
    auto* first = MakePanel();
    Rooms().DispatchCallbacks();
    EXPECT_FALSE(Rooms().inRoom());

    // The second half needs a new room and a new panel. The old panel goes first, then the service
    // is reset and connected again, as SetUp does it.
    engine::GameObject::Destroy(first->gameObject());
    Frames(1);
    engine::RoomService::ResetInstance();
    Rooms().SetUserId("me");
    Rooms().ConnectUsingSettings();
    Rooms().DispatchCallbacks();
    Guest({{MutedPlayers, json::array({"me"})}});
    // Filed before the panel opens, since the mute is applied to our own session player at that
    // moment.
    auto* me = AddMe();
    MakePanel();
    Rooms().DispatchCallbacks();
    EXPECT_TRUE(Rooms().inRoom());
    EXPECT_TRUE(me->globalMuted);
}

TEST_F(RoomPanelTest, TheHostsBanListsAgainAndSendsThePlayerAway)
{
    Host();
    AddMe();
    const int actor = Rooms().SimulatePlayerEntered("Other", "other-id");
    Rooms().DispatchCallbacks();
    auto* other = AddPlayer(actor, "other-id");
    auto* panel = MakePanel();
    // The player is listed before the ban. BanPlayer adds the id without looking for it, so the
    // list ends with two entries, and the player is still sent away.
    Rooms().SetRoomProperties({{BannedPlayers, json::array({"other-id"})}});
    Rooms().DispatchCallbacks();
    panel->BanPlayer(RowOf(other));
    Rooms().DispatchCallbacks();
    EXPECT_EQ(RoomProperty(BannedPlayers), json::array({"other-id", "other-id"}));
    EXPECT_EQ(Rooms().currentRoom()->Player(actor), nullptr);
}

TEST_F(RoomPanelTest, TheHostsRoomMuteListsOnceUnlistsAndTellsTheRoom)
{
    Host();
    AddMe();
    const int actor = Rooms().SimulatePlayerEntered("Other", "other-id");
    Rooms().DispatchCallbacks();
    auto* row = RowOf(AddPlayer(actor, "other-id"));
    auto* panel = MakePanel();
    // Returns a copy, so each check reads the latest event at that moment.
    const auto lastEvent = [] { return Rooms().sentEvents().back(); };
    // Muting twice leaves one entry, unlike a ban. The last event 9 carries the id and the new
    // state as a pair.
    for (int i = 0; i < 2; ++i) {
        panel->GlobalMute(row, true);
        Rooms().DispatchCallbacks();
    }
    EXPECT_EQ(RoomProperty(MutedPlayers), json::array({"other-id"}));
    EXPECT_EQ(lastEvent().code, 9);
    EXPECT_EQ(lastEvent().content, json::array({"other-id", true}));
    panel->GlobalMute(row, false);
    Rooms().DispatchCallbacks();
    // Unmuting leaves an empty list behind and doesn't remove the key.
    EXPECT_EQ(RoomProperty(MutedPlayers), json::array());
    EXPECT_EQ(lastEvent().content, json::array({"other-id", false}));
}

TEST_F(RoomPanelTest, AGuestsHostRulesDoNothing)
{
    Guest();
    AddMe();
    // Aims at actor 1, the host that Guest planted, so the calls have a real player to act on.
    auto* row = RowOf(AddPlayer(1, "host-id"));
    auto* panel = MakePanel();
    // Counted after the panel has opened, so that only what the four calls send would add to it.
    const std::size_t sent = Rooms().sentEvents().size();
    panel->BanPlayer(row);
    panel->GlobalMute(row, true);
    panel->AskChangeHost(row);
    panel->ChangeCurrentRoomHost();
    // 90 frames are 1.5 s, longer than the one second a host change waits before it tells the new
    // host. A delayed message would be caught as well.
    Frames(90);
    EXPECT_EQ(Rooms().sentEvents().size(), sent);
    EXPECT_TRUE(RoomProperty(BannedPlayers).is_null());
    EXPECT_NE(Rooms().currentRoom()->Player(1), nullptr);
    EXPECT_EQ(askedHostChange, 0);
}

TEST_F(RoomPanelTest, AHostChangeHandsTheRoomOverThenRefreshesAndTellsTheNewHostASecondLater)
{
    Host();
    AddMe();
    const int actor = Rooms().SimulatePlayerEntered("Other", "other-id");
    Rooms().DispatchCallbacks();
    auto* row = RowOf(AddPlayer(actor, "other-id"));
    auto* panel = MakePanel();
    // Only remembers the row and has the menu ask. The room changes hands when
    // ChangeCurrentRoomHost confirms it, so the two must come in this order.
    panel->AskChangeHost(row);
    EXPECT_EQ(askedHostChange, 1);
    panel->ChangeCurrentRoomHost();
    Rooms().DispatchCallbacks();
    EXPECT_EQ(Rooms().currentRoom()->masterClientId, actor);
    // Half a second in, event 4 must not have gone out yet. With the 40 frames below it makes 70,
    // about 1.17 s, just past the delay.
    Frames(30);
    EXPECT_NE(SentCodes().back(), 4);
    Frames(40);
    ASSERT_EQ(SentCodes().back(), 4);
    // Sent to the master alone, which by now is the other player.
    EXPECT_EQ(Rooms().sentEvents().back().receivers, engine::ReceiverGroup::MasterClient);
    EXPECT_FALSE(panel->ownerButtons->activeSelf());  // refreshed as a guest
    EXPECT_TRUE(panel->playerButtons->activeSelf());
}

TEST_F(RoomPanelTest, TheHostTogglesTheRoomsVisibilityAndThePanelFollows)
{
    Host();
    auto* panel = MakePanel();
    // The label names what the button would do and not the present state: a public room offers to
    // be made private. The icon, in contrast, shows the state.
    EXPECT_EQ(panel->accessLevelLabel->text(), S("multiplayerSetPrivate"));
    EXPECT_TRUE(panel->PublicIcon->activeSelf());
    panel->ToggleRoomAccessLevel();
    Frames(2);
    EXPECT_FALSE(Rooms().currentRoom()->isVisible);
    EXPECT_EQ(panel->accessLevelLabel->text(), S("multiplayerSetPublic"));
    EXPECT_TRUE(panel->PrivateIcon->activeSelf());
    EXPECT_FALSE(panel->PublicIcon->activeSelf());
    panel->ToggleRoomAccessLevel();
    Frames(2);
    EXPECT_TRUE(Rooms().currentRoom()->isVisible);
    EXPECT_TRUE(panel->PublicIcon->activeSelf());
}

TEST_F(RoomPanelTest, TheOptionsStepAndWrapWithTheirLabels)
{
    Host();
    auto* panel = MakePanel();
    // Each option is described by pointers: the step to call, the setting it changes and the label
    // it writes. The label keys stand in the order of the setting's values, so the value is also
    // the index.
    struct Case {
        void (MultiplayerRoomController::*step)(bool);
        int (*read)();
        engine::Handle<engine::Text> MultiplayerRoomController::*label;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {&MultiplayerRoomController::OnPushToTalkChange,
         &Game_InfoProvider::PushToTalk,
         &MultiplayerRoomController::pushToTalkLabel,
         {"valueOFF", "valueAnyTriggers", "valueAnyGrip", "valueLeftTriggers", "valueRightTriggers"}},
        {&MultiplayerRoomController::OnVoiceChatChange,
         &Game_InfoProvider::VoiceChat,
         &MultiplayerRoomController::voiceChatLabel,
         {"valueAlways", "valueLobbyOnly"}},
        {&MultiplayerRoomController::OnVoiceChatFadeChange,
         &Game_InfoProvider::MusicFadeForVoiceChatEnabled,
         &MultiplayerRoomController::voiceChatFadeLabel,
         {"valueOFF", "valueLobbyOnly", "valueAlways"}},
        {&MultiplayerRoomController::OnAnnoucerChange,
         &Game_InfoProvider::AnnouncerVoice,
         &MultiplayerRoomController::announcerLabel,
         {"valueOFF", "valueON"}},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.labels.size());
        const int start = c.read();
        (panel->*c.step)(false);  // below the first wraps to the last
        // Adding count before taking the remainder keeps the result from going negative: with 5
        // values and a start of 0, one step back gives 4.
        EXPECT_EQ(c.read(), (start + count - 1) % count);
        // As many steps as there are values must lead back to the same one, which also shows that
        // stepping up wraps.
        for (int i = 0; i < count; ++i) (panel->*c.step)(true);
        EXPECT_EQ(c.read(), (start + count - 1) % count);  // a whole turn round
        (panel->*c.step)(true);
        EXPECT_EQ(c.read(), start);
        EXPECT_EQ((panel->*c.label)->text(), S(c.labels[static_cast<std::size_t>(start)]));
    }

    auto* me = AddMe();
    // Starts from a known state, because the toggle just flips it. As with the access label, the
    // button names the next action: once ready, it offers to unready.
    me->isSetAsReady = false;
    panel->TogglePlayerReadyState();
    EXPECT_TRUE(me->isSetAsReady);
    EXPECT_EQ(panel->readyButtonLabel->text(), S("setUnreadyLabel"));
    panel->TogglePlayerReadyState();
    EXPECT_EQ(panel->readyButtonLabel->text(), S("setReadyLabel"));
}

TEST_F(RoomPanelTest, TheRoomEventsReachThePanelOnlyWhileItShows)
{
    AddSong("Song", "h1");
    Guest();
    AddMe();
    auto* panel = MakePanel();
    // Looked up by its interface, the way other code reaches the panel without knowing its class.
    orvex::RoomPanelView* found = engine::SceneSingletons::Find<orvex::RoomPanelView>();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->RoomPanelActive());
    // Event 1 as if sent by actor 1, the host. The dispatch brings it to the panel, which passes
    // the song on to the menu.
    Rooms().SimulateEvent(1, TrackItems("Song", "h1"), 1);
    Rooms().DispatchCallbacks();
    EXPECT_EQ(selectedInMenu, std::vector<std::string>{"Song"});

    // Hiding is enough, nothing is destroyed: both the lookup by interface and the static Instance
    // must read null, so that no event goes to a panel that isn't shown.
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(engine::SceneSingletons::Find<orvex::RoomPanelView>(), nullptr) << "a hidden panel reads as none";
    EXPECT_EQ(MultiplayerRoomController::Instance, nullptr);
}

}  // namespace
