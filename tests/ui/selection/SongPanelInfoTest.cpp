/*
 * Checks what the menu writes on its song, pack and playlist displays. A test sets up the chosen
 * song's record, the provider's list or the remembered selection, calls a menu method and reads
 * the labels, key flags or scroll index it leaves behind. The order of calls within a test
 * matters, since several checks rely on state left by the step before, such as a header that must
 * stay as it was. Loops over small case tables put the boundary values side by side.
 */
#include "ui/selection/SongPanelFixture.h"

#include "charts/PacksProvider.h"
#include "engine/render/Sprite.h"
#include "engine/services/RoomService.h"
#include "selection/PlaylistManagementController.h"
#include "state/Game_InfoProvider.h"
#include "state/UserSongStats.h"

#include <gtest/gtest.h>

namespace {

using orvex::Game_InfoProvider;
using orvex::SongSelectionManager;
using songlisttest::Filter;

// Adds the labels and pack objects that the base fixture leaves unset. The base SetUp has to run
// first, because it creates the menu whose fields are filled here.
class SongPanelInfoTest : public songpaneltest::SongPanelTest {
protected:
    void SetUp() override
    {
        SongPanelTest::SetUp();
        // Each field gets its own label object, so text written to the wrong field cannot satisfy
        // a check on another.
        for (auto** label : {&menu->songNameField, &menu->songMapperField, &menu->songTimesPlayedField,
                             &menu->songBestScoreField, &menu->playButtonLabel, &menu->packInfoTotalSogns,
                             &menu->packInfoTotalDurationSogns, &menu->packInfoTitle})
            *label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        menu->packInfoPanel = engine::GameObject::Create("PackInfo");
        menu->packInfoNonStopbuttonObject = engine::GameObject::Create("NonStop");
        menu->packInfoNonStopbuttonShuffleObject = engine::GameObject::Create("Shuffle");
        menu->packInfoNonStopbutton = &nonStop;
        menu->packInfoNonStopbuttonShuffle = &shuffle;
    }
    // Looks the words up by id, so the expected text follows the string table instead of repeating
    // its wording.
    static std::string S(const char* id) { return Game_InfoProvider::GetString(id); }

    songpaneltest::KeyLook nonStop, shuffle;
};

TEST_F(SongPanelInfoTest, SongLinesShowMapperAndPlayCount)
{
    // A reference to the menu's own record: edits made through it are what the next
    // DisplayCurrentSongInfo shows.
    orvex::Game_Track_Kelvo& r = *menu->selectedGameTrack;
    r.m_name = "Neon";
    // Both the mark "zzzz" and an empty name mean no mapper, and then even the caption is left
    // out.
    for (const char* mapper : {"zzzz", ""}) {
        r.Beatmapper = mapper;
        menu->DisplayCurrentSongInfo();
        EXPECT_EQ(menu->songMapperField->text(), "") << "mapper '" << mapper << "'";
    }
    r.Beatmapper = "Map Maker";
    menu->DisplayCurrentSongInfo();
    EXPECT_EQ(menu->songMapperField->text(), "<color=#575454>" + S("labelMapperName") + "</color> Map Maker");
    EXPECT_TRUE(menu->wasSongInfoUpdated);
    // Zero takes the plural word like two does; only one takes the singular.
    for (const auto& [times, word] : std::vector<std::pair<int, const char*>>{
             {0, "labelPlayedPlural"}, {1, "labelPlayedSingle"}, {2, "labelPlayedPlural"}}) {
        if (!info->songStats) info->songStats = std::make_unique<orvex::UserSongStats>();
        orvex::SongStat stat;
        stat.TimesComplete = times;
        // The key is built from the record's own name, author and custom flag, so the menu can
        // find the count. The whole map is replaced on each round, leaving one entry.
        info->songStats->statsBySong = std::map<std::string, orvex::SongStat>{
            {Game_InfoProvider::SongStatKey(r.m_name, r.m_author, r.IsCustomSong), stat}};
        menu->DisplayCurrentSongInfo();
        EXPECT_EQ(menu->songTimesPlayedField->text(),
                  "<color=#575454>" + S("labelSongPlayed") + "</color> " + std::to_string(times) + " " + S(word));
    }
}

TEST_F(SongPanelInfoTest, DurationsReadAsMinutesOrHours)
{
    // Hours appear from 3600 seconds on: 3599 gives 59:59, and 3723 is 1 hour, 2 minutes and 3
    // seconds. They do not wrap at a day, so 90000 gives 25 hours. The value is rounded before it
    // is split, so 59.9996 becomes 01:00 and not 00:59 or 00:60.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{215, "03:35"},      {3599, "59:59"}, {3600, "01:00:00"}, {3723, "01:02:03"},
                 {90000, "25:00:00"}, {0, "00:00"},    {59.9996f, "01:00"}};
    for (const auto& c : cases) EXPECT_EQ(SongSelectionManager::GetDurationFormated(c.seconds), c.text) << c.seconds;
}

TEST_F(SongPanelInfoTest, PackTotalsAndTheNonStopKeys)
{
    Library({{.name = "A"}, {.name = "B"}});
    Load(Filter::None);
    // 1800 and 1803 seconds add up to 3603, which is shown as 01:00:03; the sum crosses the hour
    // although neither song does.
    provider->FilterList()[0]->DurationInSectonds = 1800;
    provider->FilterList()[1]->DurationInSectonds = 1803;
    menu->ShowPackInfo();
    EXPECT_TRUE(menu->packInfoPanel->activeSelf());
    EXPECT_EQ(menu->packInfoTotalSogns->text(), S("totalSongsLabel") + ": 2");
    EXPECT_EQ(menu->packInfoTotalDurationSogns->text(), S("totalDurationLabel") + ": 01:00:03");
    EXPECT_FALSE(nonStop.inactive);
    EXPECT_TRUE(menu->packInfoNonStopbuttonShuffleObject->activeSelf());

    // With no songs the duration reads a plain "0", not the "00:00" that the formatter gives for
    // zero seconds.
    provider->SetFilterList({});
    menu->ShowPackInfo();
    EXPECT_EQ(menu->packInfoTotalSogns->text(), S("totalSongsLabel") + ": 0");
    EXPECT_EQ(menu->packInfoTotalDurationSogns->text(), S("totalDurationLabel") + ": 0");
    EXPECT_TRUE(nonStop.inactive);
    EXPECT_FALSE(menu->packInfoNonStopbuttonObject->activeSelf()) << "an empty list hides the non-stop keys";

    menu->HidePackInfo();
    EXPECT_FALSE(menu->packInfoPanel->activeSelf());
}

TEST_F(SongPanelInfoTest, InARoomThePlayKeySetsTheSongAndNonStopIsOff)
{
    // Called before any connection, so this is the label outside a room.
    menu->SetPlayButtonLabel();
    EXPECT_EQ(menu->playButtonLabel->text(), S("btnSelect"));
    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    // Connecting and creating a room are each followed by a dispatch, which delivers their
    // callbacks; the room is asserted before the label is read again.
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.CreateRoom("room"));
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.inRoom());
    menu->SetPlayButtonLabel();
    EXPECT_EQ(menu->playButtonLabel->text(), S("labelSetSong"));
    // The list holds a song, so the keys are off because of the room and not because the list is
    // empty.
    Library({{.name = "A"}});
    Load(Filter::None);
    menu->ShowPackInfo();
    EXPECT_TRUE(nonStop.inactive);
    EXPECT_TRUE(shuffle.inactive);
    EXPECT_FALSE(menu->packInfoNonStopbuttonShuffleObject->activeSelf());
}

TEST_F(SongPanelInfoTest, DifficultyChangesQueryTheBoardOnce)
{
    // Three calls 0.1 seconds apart, each within the delay of the one before, so each must restart
    // the wait.
    for (int i = 0; i < 3; ++i) {
        menu->AsyncLeaderboardCall();
        Run(0.1);
    }
    // The loop ran 0.1 seconds after its last call, so this is the time of that call.
    const double last = engine::Time::time() - 0.1;
    Run(0.5);
    ASSERT_EQ(reloadTimes.size(), 1u);
    // The wait counts from the last call. Counted from the first, 0.2 seconds earlier, the query
    // would come about 0.15 after the last and fail here. The tolerance is a little over one 0.05
    // frame.
    EXPECT_NEAR(reloadTimes[0] - last, 0.35, 0.06);
}

TEST_F(SongPanelInfoTest, TheServersBestScoreOnlyWithoutALocalOne)
{
    orvex::Game_Track_Kelvo& r = *menu->selectedGameTrack;
    r.m_name = "Neon";
    r.m_LeaderboardName = "board";
    // A marker text: if it is still there after a refresh, the menu did not write to the field.
    menu->songBestScoreField->setText("local");
    // The reply names a board other than the chosen song's, so it must not be shown for this song.
    menu->RefreshBestScoreFromLeaderboard(1234567, "other board");
    EXPECT_EQ(menu->songBestScoreField->text(), "local");
    menu->RefreshBestScoreFromLeaderboard(1234567, "board");
    EXPECT_EQ(menu->songBestScoreField->text(), "<color=#575454>best score</color> 1,234,567");

    if (!info->songStats) info->songStats = std::make_unique<orvex::UserSongStats>();
    orvex::SongStat stat;
    // Far below the server's 1234567, so the test shows that having a local score decides, not
    // which score is higher.
    stat.BestScore = 5;
    info->songStats->statsBySong = std::map<std::string, orvex::SongStat>{
        {Game_InfoProvider::SongStatKey(r.m_name, r.m_author, r.IsCustomSong), stat}};
    // Puts the marker back, since the accepted reply above has replaced it.
    menu->songBestScoreField->setText("local");
    menu->RefreshBestScoreFromLeaderboard(1234567, "board");
    EXPECT_EQ(menu->songBestScoreField->text(), "local") << "the player's own best score stays";
}

TEST_F(SongPanelInfoTest, PackClicksScrollBackOnlyToAFarSongOfTheSamePack)
{
    std::vector<songlisttest::Song> songs;
    for (int i = 0; i < 12; ++i)
        songs.push_back({.name = "Song" + std::to_string(i), .tags = std::vector<std::string>{"p"}});
    Library(songs);
    orvex::PacksProvider* packs = MakePacks({"p", "q"});
    provider->packsProvider = packs;
    Load(Filter::Pack);
    // Row 8 of pack 0 is remembered for the pack being clicked and lies far down, so the list
    // scrolls to 8. Row 4 is near enough to the top to stay at 0. Row 8 of pack 1 belongs to
    // another pack and is ignored. The exact limit between rows 4 and 8 is not fixed by these
    // cases.
    const struct {
        int rememberedRow, rememberedPack, scroll;
    } cases[] = {{8, 0, 8}, {4, 0, 0}, {8, 1, 0}};
    for (const auto& c : cases) {
        // The remembered selection is written anew before each click, so no case depends on what
        // an earlier click left.
        orvex::SongSelectedItem remembered;
        remembered.filter = static_cast<int>(Filter::Pack);
        remembered.songIndex = c.rememberedRow;
        remembered.packIndex = c.rememberedPack;
        info->orvexSettings->SongSelected = remembered;
        packs->SetCurrentPack(0);
        menu->OnPackClicked(0);
        EXPECT_EQ(arrows->currentIndex, c.scroll) << "row " << c.rememberedRow << " of pack " << c.rememberedPack;
    }
}

TEST_F(SongPanelInfoTest, APlaylistClickOpensItsListAndItsPackSide)
{
    std::vector<songlisttest::Song> songs;
    for (int i = 0; i < 12; ++i) songs.push_back({.name = "Song" + std::to_string(i)});
    Library(songs);
    auto* playlists = engine::GameObject::Create("Playlists")->AddComponent<orvex::PlaylistManagementController>();
    orvex::PlaylistManagementController::s_instance = playlists;
    // No song is added to the playlist itself; this flag is why all twelve songs are expected in
    // the list.
    playlists->currentSelectedPlaylist.ShowAllSongs = true;
    playlists->currentSelectedPlaylist.Name = "Mine";
    // The remembered playlist is compared with this index, not with the 0 passed to the click: a
    // remembered 2 scrolls to row 8, while a remembered 1 stays at the top.
    playlists->currentPlaylistIndex = 2;
    const struct {
        int rememberedRow, rememberedPlaylist, scroll;
    } cases[] = {{8, 2, 8}, {4, 2, 0}, {8, 1, 0}};
    for (const auto& c : cases) {
        orvex::SongSelectedItem remembered;
        remembered.filter = static_cast<int>(Filter::PlayerPlaylist);
        remembered.songIndex = c.rememberedRow;
        remembered.playlistIndex = c.rememberedPlaylist;
        info->orvexSettings->SongSelected = remembered;
        menu->OnPlaylistItemClicked(0);
        EXPECT_EQ(provider->CurrentFilter(), Filter::PlayerPlaylist);
        EXPECT_EQ(provider->FilterList().size(), 12u);
        EXPECT_EQ(arrows->currentIndex, c.scroll)
            << "row " << c.rememberedRow << " of playlist " << c.rememberedPlaylist;
        EXPECT_TRUE(menu->packInfoPanel->activeSelf()) << "a playlist click ends on the pack side";
        EXPECT_EQ(menu->packInfoTitle->text(), "Mine");
        EXPECT_TRUE(menu->startNonStopFrom0);
    }
    // Index 0 already counts as adding songs, so a check for a nonzero index would miss the first
    // playlist.
    playlists->currentAddingSongsSelectedPlaylistIndex = 0;
    // The loop left the pack side open; it is closed here so that the click has to leave it
    // closed.
    menu->HidePackInfo();
    menu->OnPlaylistItemClicked(0);
    EXPECT_FALSE(menu->packInfoPanel->activeSelf()) << "not while songs are being added to a playlist";
}

TEST_F(SongPanelInfoTest, TheHeaderFollowsTheFilter)
{
    orvex::PacksProvider* packs = MakePacks({"p", "q"});
    auto header = std::make_shared<engine::Sprite>();
    // Only the second pack has an image, so a header equal to it shows that pack 1 was used.
    packs->packList[1].headerImage = header;
    packs->FillPackList();
    menu->headerBackButton = engine::GameObject::Create("Back");
    menu->headerInteractable = engine::GameObject::Create("Header");
    menu->favoriteHeaderSprite = std::make_shared<engine::Sprite>();

    provider->SetCurrentFilter(Filter::Pack);
    // With two packs the valid indices are 0 and 1, so 7 is past the end.
    packs->SetCurrentPack(7);
    menu->SetPackHeader();
    EXPECT_EQ(packs->CurrentPack(), 1) << "a stale pack index is pulled back to the last pack";
    EXPECT_EQ(menu->headerImage, header);
    EXPECT_FALSE(menu->headerBackButton->activeSelf());

    provider->SetCurrentFilter(Filter::Favorite);
    menu->SetPackHeader();
    EXPECT_EQ(menu->headerImage, menu->favoriteHeaderSprite);
    EXPECT_TRUE(menu->headerBackButton->activeSelf());
    EXPECT_FALSE(menu->headerInteractable->activeSelf());
    // These filters leave the header alone. The loop must follow the Favorite step, whose image
    // and back button are what should remain.
    for (Filter keep : {Filter::None, Filter::Date}) {
        provider->SetCurrentFilter(keep);
        menu->SetPackHeader();
        EXPECT_EQ(menu->headerImage, menu->favoriteHeaderSprite);
        EXPECT_TRUE(menu->headerBackButton->activeSelf());
    }
}

TEST_F(SongPanelInfoTest, AnEmptyListSaysSo)
{
    menu->noSongsFoundMessage = engine::GameObject::Create("NoSongs");
    menu->noSongsFoundLabel = menu->noSongsFoundMessage->AddComponent<engine::Text>();
    // The argument is the number of songs loaded: 0 shows the message, and the later 3 must hide
    // it again.
    menu->OnSongsLoaded(0);
    EXPECT_TRUE(menu->noSongsFoundMessage->activeSelf());
    EXPECT_EQ(menu->noSongsFoundLabel->text(), S("labelNoSongs"));
    menu->OnSongsLoaded(3);
    EXPECT_FALSE(menu->noSongsFoundMessage->activeSelf());
}

}  // namespace
