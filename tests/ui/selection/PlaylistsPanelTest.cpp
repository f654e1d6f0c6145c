/*
 * Drives the playlists panel through the methods its buttons call and checks what lands in the
 * stored list. The panel works on two things: userPlaylistList, where entries 0 and 1 are fixed
 * lists and user playlists start at 2, and currentSelectedPlaylist, an open copy whose cover edits
 * reach the list only on saving. Songs are added in three steps: the panel is told to take songs,
 * the menu's track record is filled, then the choice is confirmed, which reads the record and the
 * current difficulty. Changes that depend on time are tested by stepping the engine or moving its
 * wall clock.
 */
#include "ui/selection/SongPanelFixture.h"

#include "charts/Game_Track_Kelvo.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "selection/PlaylistManagementController.h"
#include "selection/colour/ColorPicker.h"
#include "selection/profiles/MenuPanelsContent.h"
#include "state/Game_InfoProvider.h"

#include <gtest/gtest.h>

namespace {

using orvex::PlaylistItem;
using orvex::PlaylistManagementController;
using orvex::PlaylistSong;
using orvex::TrackDifficulty;
namespace content = orvex::MenuPanelsContent;

// The playlists panel beside the menu of the song panel's fixture: a fresh
// start (no playlist files), the authored cover sets, its header, editor
// and prompt as plain objects.
class PlaylistsPanelTest : public songpaneltest::SongPanelTest {
protected:
    void SetUp() override
    {
        SongPanelTest::SetUp();
        object = engine::GameObject::Create("PlaylistsPanel");
        // The object stays inactive until the panel's cover sets, parts, texts and picker are set,
        // so the panel is switched on with everything in place.
        object->SetActive(false);
        panel = object->AddComponent<PlaylistManagementController>();
        panel->Pf_CustomProfileTextureOptionsList = content::CoverTextures();
        panel->Cp_CustomProfileIconsOptionsList = content::CoverIcons();
        panel->coverEditor = Part("CoverEditor");
        panel->playlistEditControls = Part("EditControls");
        panel->deletePrompt = Part("DeletePrompt");
        panel->headerTitle = engine::GameObject::CreateChild(object, "Title")->AddComponent<engine::Text>();
        panel->playlistNameField = engine::GameObject::CreateChild(object, "Name")->AddComponent<engine::Text>();
        picker = engine::GameObject::CreateChild(object, "Picker")->AddComponent<orvex::Utils::ColorPicker>();
        panel->cover.colorPicker = picker;
        object->SetActive(true);
    }
    // Parts start switched off, so an activeSelf of true in a test can only come from the panel.
    engine::GameObject* Part(const char* name)
    {
        auto* part = engine::GameObject::CreateChild(object, name);
        part->SetActive(false);
        return part;
    }
    // Returns a reference into the list itself. Read it before the next creation or deletion, or
    // call Stored again, since those change the list underneath it.
    const PlaylistItem& Stored(int index) const
    {
        return panel->userPlaylistList.playlists[static_cast<std::size_t>(index)];
    }
    // The menu's selected song, as the song list made it current.
    void Select(const std::string& hash, const std::string& name, const std::string& author, int seconds)
    {
        // Writes only these four fields of the record and goes through no click. SearchIndex keeps
        // its old value, so a test that depends on the row sets it itself.
        menu->selectedGameTrack->LeaderboardHash = hash;
        menu->selectedGameTrack->m_name = name;
        menu->selectedGameTrack->m_author = author;
        menu->selectedGameTrack->DurationOnSeconds = seconds;
    }

    engine::GameObject* object = nullptr;
    PlaylistManagementController* panel = nullptr;
    orvex::Utils::ColorPicker* picker = nullptr;
};

TEST_F(PlaylistsPanelTest, ANewPlaylistIsNamedAfterItsPlaceAndRenamingKeepsTwentyNineCharacters)
{
    ASSERT_EQ(panel->userPlaylistList.playlists.size(), 2u) << "a fresh start holds the two fixed lists";
    panel->Interface__CreateNewPlaylist();
    ASSERT_EQ(panel->userPlaylistList.playlists.size(), 3u);
    const PlaylistItem& created = Stored(2);
    // The number is the playlist's place counted from one, fixed lists included: index 2 gives
    // "new playlist 3".
    EXPECT_EQ(created.Name, "new playlist 3");
    EXPECT_EQ(created.Description, "new playlist");
    EXPECT_EQ(created.SelectedIconIndex, 0);
    EXPECT_EQ(created.SelectedTexture, 0);
    // Stored as text holding whole seconds since the epoch, taken from the engine's clock, which a
    // test can set, and not from the system's.
    EXPECT_EQ(created.CreationDate,
              std::to_string(
                  std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count()));
    EXPECT_EQ(panel->currentPlaylistIndex, 2);
    EXPECT_EQ(panel->currentSongSelectionType, 1);
    EXPECT_EQ(panel->headerTitle->text(), "n") << "no icon: the header shows the initial";

    // Forty characters are cut to the first 29, not refused; the description below is cut the same
    // way, from 130 to 127.
    panel->OnTitleEntered(std::string(40, 'x'));
    EXPECT_EQ(Stored(2).Name, std::string(29, 'x'));
    panel->OnTitleEntered("");
    EXPECT_EQ(Stored(2).Name, std::string(29, 'x')) << "an empty name keeps the old one";
    EXPECT_EQ(panel->playlistNameField->text(), std::string(29, 'x'));
    panel->OnDescriptionEntered(std::string(130, 'd'));
    EXPECT_EQ(Stored(2).Description, std::string(127, 'd'));
    // The name itself is accepted. Only the header's initial looks for a letter or digit and falls
    // back to "0" when there is none.
    panel->OnTitleEntered("!!!");
    EXPECT_EQ(panel->headerTitle->text(), "0") << "a name without letters or digits shows 0";

    // Creation stops where the folder would overflow the thirty the read takes back.
    while (panel->userPlaylistList.playlists.size() < 32) panel->Interface__CreateNewPlaylist();
    // The list now holds 32 entries: the two fixed lists and thirty user playlists. One more call
    // has to leave it unchanged.
    panel->Interface__CreateNewPlaylist();
    EXPECT_EQ(panel->userPlaylistList.playlists.size(), 32u);
}

TEST_F(PlaylistsPanelTest, TheFixedListsRefuseEveryEdit)
{
    for (int fixed : {0, 1}) {
        panel->Interface__OnPlaylistScrollItemClick(fixed);
        // A copy on purpose: a reference would follow the entry, and the comparisons at the end
        // would check it against itself.
        const PlaylistItem before = Stored(fixed);
        panel->TogglePlaylistEditControls(true);
        EXPECT_FALSE(panel->playlistEditControls->activeSelf()) << fixed;
        panel->Interface__ShowCoverEditionPanel();
        EXPECT_FALSE(panel->coverEditor->activeSelf()) << fixed;
        // The editor stayed closed, yet its actions are called directly, so each of them has to
        // refuse a fixed list itself and cannot rely on the closed panel.
        panel->Interface__ChangeSelectedModifiersProfileTexture(true);
        panel->Interface__ChangeSelectedModifiersProfileIcon(true);
        picker->OnRGBEntered("ff0000");
        panel->OnTitleEntered("renamed");
        panel->OnDescriptionEntered("described");
        panel->Interface__SaveCoversAndColorsToPlaylist();
        panel->Interface__TryAddSongsToSelectredPlaylist();
        // -1 means that no playlist is waiting for songs, so a song chosen next would go nowhere.
        EXPECT_EQ(panel->currentAddingSongsSelectedPlaylistIndex, -1) << fixed;
        panel->Interface__TryDeleteCurrentCustomSelectedPlaylist();
        EXPECT_FALSE(panel->deletePrompt->activeSelf()) << fixed;
        // Called without the prompt, which did not open: the deletion checks for a fixed list on
        // its own.
        panel->Interface__DeleteCurrentSelectedPlaylistFromList();
        ASSERT_EQ(panel->userPlaylistList.playlists.size(), 2u) << fixed;
        const PlaylistItem& after = Stored(fixed);
        EXPECT_EQ(after.Name, before.Name) << fixed;
        EXPECT_EQ(after.Description, before.Description) << fixed;
        EXPECT_EQ(after.SelectedIconIndex, before.SelectedIconIndex) << fixed;
        EXPECT_EQ(after.SelectedTexture, before.SelectedTexture) << fixed;
        EXPECT_EQ(after.GradientColor1, before.GradientColor1) << fixed;
        // The open copy has to be unchanged too, otherwise a later save could carry the edit into
        // the list.
        EXPECT_EQ(panel->currentSelectedPlaylist.SelectedTexture, before.SelectedTexture) << fixed;
    }
}

TEST_F(PlaylistsPanelTest, TheCoverEditorWrapsItsSetsAndKeepsOnlyWhatIsSaved)
{
    panel->Interface__CreateNewPlaylist();
    panel->Interface__ShowCoverEditionPanel();
    EXPECT_TRUE(panel->coverEditor->activeSelf());
    // Textures run from 0 to 10, so one step back from 0 gives 10. Icons run from 0 to 20, where 0
    // stands for no icon and shows the initial; they wrap in both directions.
    panel->Interface__ChangeSelectedModifiersProfileTexture(false);
    EXPECT_EQ(panel->currentSelectedPlaylist.SelectedTexture, 10) << "before the first texture comes the last";
    panel->Interface__ChangeSelectedModifiersProfileIcon(false);
    EXPECT_EQ(panel->currentSelectedPlaylist.SelectedIconIndex, 20);
    panel->Interface__ChangeSelectedModifiersProfileIcon(true);
    EXPECT_EQ(panel->currentSelectedPlaylist.SelectedIconIndex, 0) << "past the last icon comes the initial";
    // Selects which gradient colour the picker writes: with 1 an entered colour goes to
    // GradientColor2, after a reset to GradientColor1.
    panel->Interface__OnTypeOfColorSelectedChanged(1);
    picker->OnRGBEntered("00ff00");
    EXPECT_EQ(panel->currentSelectedPlaylist.GradientColor2, engine::Color::green);
    EXPECT_NE(Stored(2).GradientColor2, engine::Color::green) << "the list keeps its cover until saved";

    // Resets the texture and the colours of the open copy, and also the choice of which colour is
    // edited. That is why the same "00ff00" entered next lands in GradientColor1.
    panel->Interface__ResetSelectedCustomProfileValues(0);
    EXPECT_EQ(panel->currentSelectedPlaylist.SelectedTexture, 0);
    EXPECT_NE(panel->currentSelectedPlaylist.GradientColor2, engine::Color::green);
    picker->OnRGBEntered("00ff00");
    // One step forward from the reset texture 0, which gives the 1 expected in the list after
    // saving.
    panel->Interface__ChangeSelectedModifiersProfileTexture(true);
    panel->Interface__SaveCoversAndColorsToPlaylist();
    EXPECT_EQ(Stored(2).GradientColor1, engine::Color::green) << "the reset chose the top colour again";
    EXPECT_EQ(Stored(2).SelectedTexture, 1);
    EXPECT_FALSE(Stored(2).GradientColor1String.has_value()) << "the next save writes the strings anew";
}

TEST_F(PlaylistsPanelTest, DeletingOpensThePlaylistThatTakesThePlace)
{
    // Creates "new playlist 3", "4" and "5" at indices 2, 3 and 4. Deleting index 3 moves "5" into
    // it; deleting that leaves index 3 past the end, so the panel steps back to index 2. With no
    // user playlist left it opens fixed list 1.
    for (int i = 0; i < 3; ++i) panel->Interface__CreateNewPlaylist();
    panel->Interface__OnPlaylistScrollItemClick(3);
    panel->Interface__DeleteCurrentSelectedPlaylistFromList();
    EXPECT_EQ(panel->currentSelectedPlaylist.Name, "new playlist 5") << "the one that moved up";
    panel->Interface__DeleteCurrentSelectedPlaylistFromList();
    EXPECT_EQ(panel->currentSelectedPlaylist.Name, "new playlist 3") << "the new last one";
    panel->Interface__DeleteCurrentSelectedPlaylistFromList();
    EXPECT_EQ(panel->currentPlaylistIndex, 1);
    EXPECT_EQ(panel->currentSelectedPlaylist.Name, "Favorites") << "no user playlist left";
}

TEST_F(PlaylistsPanelTest, AddingAHeldSongReplacesItInPlaceAndThePlaylistKeepsItsDifficulty)
{
    panel->Interface__CreateNewPlaylist();
    // The second song has no hash on purpose, so that finding it again has to work through its
    // name and artist.
    const struct {
        const char* hash;
        const char* name;
        TrackDifficulty difficulty;
    } added[] = {{"h1", "One", TrackDifficulty::Hard},
                 {"", "Two", TrackDifficulty::Easy},
                 {"h3", "Three", TrackDifficulty::Expert}};
    for (const auto& song : added) {
        panel->Interface__OnPlaylistScrollItemClick(2);
        // Marks the open playlist as the one that takes the next song. Confirming the song clears
        // the mark, so the call is needed again for every song.
        panel->Interface__TryAddSongsToSelectredPlaylist();
        EXPECT_EQ(panel->currentAddingSongsSelectedPlaylistIndex, 2);
        Select(song.hash, song.name, "Artist", 100);
        // The difficulty is not passed along: the playlist stores whichever one is current at the
        // moment the song is confirmed.
        info->CurrentDifficulty = song.difficulty;
        panel->Interface__OnSongSelectedForPlaylist();
        EXPECT_EQ(panel->currentAddingSongsSelectedPlaylistIndex, -1);
    }
    ASSERT_EQ(Stored(2).Songs->size(), 3u);

    // The same songs again, a minute later: by hash, and by name and artist
    // (any case) for the one without a hash.
    engine::Time::SetWallClock(engine::Time::UtcNow() + std::chrono::minutes(1));
    const std::int64_t later =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::UtcNow().time_since_epoch()).count();
    // "TWO" by "ARTIST" has to find "Two" by "Artist" in spite of the case, and "h1" has to find
    // the first song in spite of its new name. The playlist is still open from the loop above, so
    // it is not clicked again.
    for (const auto& [hash, name] : {std::pair{"", "TWO"}, std::pair{"h1", "Renamed"}}) {
        panel->Interface__TryAddSongsToSelectredPlaylist();
        Select(hash, name, "ARTIST", 120);
        info->CurrentDifficulty = TrackDifficulty::Master;
        panel->Interface__OnSongSelectedForPlaylist();
    }
    const auto& songs = *Stored(2).Songs;
    ASSERT_EQ(songs.size(), 3u) << "held songs are replaced, not added";
    EXPECT_EQ(songs[0].name, "Renamed");
    EXPECT_EQ(songs[0].difficulty, static_cast<int>(TrackDifficulty::Master));
    EXPECT_EQ(songs[0].addedTime, later);
    EXPECT_EQ(songs[1].name, "TWO") << "kept its place";
    EXPECT_EQ(songs[1].trackDuration, 120.0f);
    EXPECT_EQ(songs[2].name, "Three");
    EXPECT_EQ(songs[2].difficulty, static_cast<int>(TrackDifficulty::Expert));

    // None of the three songs is stored with Normal, so a result of Normal can only be the
    // fallback.
    info->CurrentDifficulty = TrackDifficulty::Normal;
    panel->Interface__OnPlaylistScrollItemClick(2);
    EXPECT_EQ(panel->GetCurrentSelectedPlaylistSongDifficulty("h3", "x", "y"),
              static_cast<int>(TrackDifficulty::Expert));
    // Name and artist match the third song, but its hash is "h3" and not "h9". A different hash
    // rules the song out, so the name counts only where a hash is lacking.
    EXPECT_EQ(panel->GetCurrentSelectedPlaylistSongDifficulty("h9", "Three", "Artist"),
              static_cast<int>(TrackDifficulty::Normal))
        << "a song the playlist lacks keeps the current difficulty";
    Select("h3", "Three", "Artist", 100);
    // Looks up the selected song in the open playlist and makes the stored difficulty current; for
    // "h9" below it finds nothing and leaves Hard in place.
    menu->UpdateDifficultySelected(true);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Expert) << "opened from the playlist, its difficulty plays";
    Select("h9", "Nine", "Artist", 100);
    info->CurrentDifficulty = TrackDifficulty::Hard;
    menu->UpdateDifficultySelected(true);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Hard);
}

TEST_F(PlaylistsPanelTest, SwitchingToPlaylistsRefillsTheListHalfASecondLater)
{
    auto* packs = MakePacks({"pack", "CUSTOMSONGS"});
    panel->musicPackWrapper = Part("MusicPacks");
    panel->customSongsWrapper = Part("CustomSongs");
    panel->playlistWrapper = Part("Playlists");
    auto* list = engine::GameObject::CreateChild(object, "List")->AddComponent<engine::RecycledList>();
    // The list builds its cells through this factory, so a bare object is enough to let it fill.
    list->cellFactory = [] { return engine::GameObject::Create("Cell"); };
    panel->cellList = list;
    std::vector<orvex::SongSelectionType> heard;
    panel->SongSelectionTypeChanged.Add([&heard](orvex::SongSelectionType type) { heard.push_back(type); });

    panel->Interface__ShowCustomSongs();
    EXPECT_EQ(packs->CurrentPack(), 1);
    EXPECT_TRUE(panel->customSongsWrapper->activeSelf()) << "the custom songs pack has its own wrapper";
    EXPECT_FALSE(panel->musicPackWrapper->activeSelf());
    panel->Interface__HideCustomSongs();
    EXPECT_EQ(packs->CurrentPack(), 0);
    EXPECT_TRUE(panel->musicPackWrapper->activeSelf());

    ASSERT_TRUE(panel->scrollListNeedRefresh) << "set by the read";
    panel->Interface__SetSongSelectionType(1);
    EXPECT_TRUE(panel->playlistWrapper->activeSelf());
    EXPECT_FALSE(panel->musicPackWrapper->activeSelf());
    // The flag is cleared as soon as the refill is scheduled, while the cells follow later: none
    // after 0.4 seconds, all after 0.6.
    EXPECT_FALSE(panel->scrollListNeedRefresh);
    Run(0.4);
    EXPECT_EQ(list->totalCount, 0) << "not yet";
    Run(0.2);
    // The two fixed lists, since this test creates no playlist of its own.
    EXPECT_EQ(list->totalCount, 2);
    // Showing and hiding the custom songs each report MUSICPACKS, because that view is one of the
    // packs and not a selection type of its own; only the last switch reports PLAYLIST.
    EXPECT_EQ(heard, (std::vector<orvex::SongSelectionType>{orvex::SongSelectionType::MUSICPACKS,
                                                            orvex::SongSelectionType::MUSICPACKS,
                                                            orvex::SongSelectionType::PLAYLIST}));
}

TEST_F(PlaylistsPanelTest, RemovingTheSelectedSongTakesItOutOfTheOpenPlaylist)
{
    panel->Interface__CreateNewPlaylist();
    for (const char* hash : {"h1", "h2"}) {
        panel->Interface__TryAddSongsToSelectredPlaylist();
        // The hash doubles as the name, so the two songs differ in both.
        Select(hash, hash, "Artist", 60);
        panel->Interface__OnSongSelectedForPlaylist();
    }
    ASSERT_EQ(Stored(2).Songs->size(), 2u);
    Select("h9", "Nine", "Artist", 60);
    panel->Interface__TryDeleteSongFromPlaylist();
    EXPECT_EQ(Stored(2).Songs->size(), 2u) << "a song the playlist lacks";
    Select("h1", "h1", "Artist", 60);
    // The row of "h1" in the open playlist, set by hand because Select does not touch it.
    menu->selectedGameTrack->SearchIndex = 0;
    panel->Interface__TryDeleteSongFromPlaylist();
    ASSERT_EQ(Stored(2).Songs->size(), 1u);
    EXPECT_EQ((*Stored(2).Songs)[0].hash, "h2");
    // Checked apart from the stored entry because the open playlist is a separate item, and both
    // have to lose the song.
    EXPECT_EQ(panel->currentSelectedPlaylist.Songs->size(), 1u);
}

}  // namespace
