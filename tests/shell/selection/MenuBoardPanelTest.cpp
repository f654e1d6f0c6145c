/*
 * Checks the leaderboard panel inside the menu's song panel and the menu's part in it. The menu
 * itself is the BoardSongSelection: it hands out the selected track, and its refresh calls reach
 * the board's fields and its own best score field. The second test raises the board's challenge
 * event and follows it through the fade to the scene that is then reached. Both tests open the
 * song panel first and then work on Board::s_instance.
 */
#include "MenuRoomFixture.h"

#include "charts/Game_Track.h"
#include "charts/Game_Track_Kelvo.h"
#include "engine/ui/Text.h"
#include "online/server/GameServerClient.h"
#include "online/views/LeaderboardManagementController.h"
#include "rig/ExtraSFXAudioController.h"
#include "state/BoardSongSelection.h"
#include "state/InfoProviderSession.h"
#include "support/HeardHandOver.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

namespace {

using namespace menutest;
using Board = orvex::LeaderboardManagementController;
using orvex::BoardSongSelection;

class MenuBoardPanelTest : public MenuTest {};

TEST_F(MenuBoardPanelTest, TheSongPanelHoldsTheBoardPanelWhichReadsTheSelectedTrack)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    Board* board = Board::s_instance;
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_EQ(board->transform()->parent(), menu->songSelectionPanel->transform());

    // A reference, so the names are written into the menu's own track; BoardSelectedTrack() below
    // must give them back.
    orvex::Game_Track_Kelvo& track = *menu->SelectedGameTrack();
    track.m_name = "Neon";
    track.m_author = "Iva";
    track.m_LeaderboardName = "neon-board";
    BoardSongSelection* selection = BoardSongSelection::Current();
    ASSERT_EQ(selection, static_cast<BoardSongSelection*>(menu));
    const auto selected = selection->BoardSelectedTrack();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->name, "Neon");
    EXPECT_EQ(selected->leaderboardName, "neon-board");

    // Offline: the song selection's refresh shows the connection error with the song's title.
    ASSERT_TRUE(menu->tryGetLeaderboardFromServer);
    menu->tryGetLeaderboardFromServer();
    EXPECT_TRUE(board->connectionError->activeSelf());
    // A position of 0 means the text begins with this; what follows the size tag is left open.
    EXPECT_EQ(board->selectedSongNameField->text().rfind("Iva - Neon<size=60%>", 0), 0u)
        << board->selectedSongNameField->text();

    // Its keys click with the interface sounds.
    auto* sounds = orvex::ExtraSFXAudioController::s_instance;
    ASSERT_NE(sounds, nullptr);
    // Reset first, so that the 2 below can only come from this key.
    sounds->lastPlayedClip = -1;
    board->Interface__OnLeaderboardTypeSelected(0);
    EXPECT_EQ(sounds->lastPlayedClip, 2);

    selection->RefreshBestScoreFromLeaderboard(4321, "neon-board");
    EXPECT_EQ(menu->songBestScoreField->text(), "<color=#575454>best score</color> 4,321");
}

// The board panel's challenge key goes through the menu: the menu fades out first, and only
// then is the challenge asked to start; one that is no longer in the list brings the menu back
// instead of leaving the player in a faded-out room.
TEST_F(MenuBoardPanelTest, AChallengeGoneFromTheListBringsTheMenuBackAfterTheFade)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    auto* client =
        orvex::GameServerClient::s_instance ? orvex::GameServerClient::s_instance : orvex::GameServerClient::Build();
    // With the list empty, the index 3 points at nothing, as when the challenge has gone since it
    // was picked.
    client->InGameChallenges.filteredChallengeList.clear();
    client->CurrentSelectedChallengeIndex = 3;
    std::vector<std::string> handed;
    orvex::testing::HeardHandOver handOver;
    handOver.Listen([&](orvex::Game_Track& track) { handed.push_back(track.m_name); });
    // Scenes reached while the menu opened are dropped, so the first entry is the one the
    // challenge leads to.
    reached.clear();

    Board* board = Board::s_instance;
    ASSERT_NE(board, nullptr);
    ASSERT_FALSE(board->playSelectedChallenge.empty());
    board->playSelectedChallenge.Raise();
    Frame();
    EXPECT_TRUE(reached.empty()) << "nothing loads before the fade is over";
    EXPECT_TRUE(orvex::InfoProviderSession::Current()->OnChallengePlay);
    // Stops at the first scene reached; 600 frames are the limit, so a fade without end fails
    // below instead of hanging.
    for (int i = 0; i < 600 && reached.empty(); ++i) Frame();
    EXPECT_TRUE(handed.empty());
    ASSERT_FALSE(reached.empty()) << "the menu comes back instead of staying faded out";
    EXPECT_EQ(reached.front(), "4.PreloaderRoom");
}

}  // namespace
