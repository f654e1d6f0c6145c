#include "shell/LeaderboardPanelLinks.h"

#include "charts/DirectPlay.h"
#include "engine/core/GameObject.h"
#include "online/server/ChallengePlay.h"
#include "online/views/LeaderboardManagementController.h"
#include "rig/ExtraSFXAudioController.h"
#include "selection/menu/MenuChallengeStart.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/LeaderboardPanelLayout.h"
#include "ui/widgets/VRKey.h"

#include <string>

namespace orvex {

namespace {

using LMC = LeaderboardManagementController;

void LinkClickSound(LMC* panel)
{
    panel->clickSound.Add([] {
        if (auto* sounds = ExtraSFXAudioController::s_instance) sounds->PlayExtraSFX(LEADERBOARD_CLICK_CLIP);
    });
}

// The board keys on the panel's navigation: the global board, the player's
// own place on it and the friends' board. The tabs beside them only mark
// the board shown, so the keys stand apart from them.
void PlaceBoardKeys(LMC* panel)
{
    static const char* const LABELS[] = {"Global", "Self", "Friends"};
    for (int i = 0; i < 3; ++i)
        VRKey::Make(panel->navigation, "Interface__OnLeaderboardTypeSelected(" + std::to_string(i) + ")", LABELS[i],
                    [panel = engine::Handle<LMC>(panel), i] {
                        if (panel.get()) panel->Interface__OnLeaderboardTypeSelected(i);
                    });
}

// The menu's challenge start: one that cannot start brings the menu back.
class ChallengeStartLink : public MenuChallengeStart {
public:
    void TryPlaySelectedChallenge() override
    {
        if (!ChallengePlay::TryPlaySelectedChallenge()) DirectPlay::GoBackToMenu();
    }
};

MenuChallengeStart& MenuChallengePlay()
{
    static ChallengeStartLink link;
    return link;
}

}  // namespace

void PlaceMenuLeaderboardPanel(engine::GameObject* songPanel, SongSelectionManager* menu)
{
    LMC* panel = BuildLeaderboardPanel(songPanel);
    PlaceBoardKeys(panel);
    panel->gameObject()->SetActive(true);
    LinkClickSound(panel);
    // The song selection's challenge play: out of practice and, outside a room, the menu fades
    // out and then starts the challenge. One that cannot start brings the menu back.
    panel->playSelectedChallenge.Add([] {
        if (auto* selection = SongSelectionManager::s_instance) selection->PlaySelectedChallengeAction();
    });
    MenuChallengeStart::HandOver(&MenuChallengePlay());
    menu->tryGetLeaderboardFromServer = [] {
        if (LMC::s_instance) LMC::s_instance->TryGetLeaderboardFromServer();
    };
}

engine::GameObject* PlaceResultsLeaderboardPanel(engine::GameObject* root)
{
    LMC* panel = BuildLeaderboardPanel(root);
    panel->gameObject()->SetActive(true);
    LinkClickSound(panel);
    return panel->gameObject();
}

void PlayResultsChallenge()
{
    // A challenge that cannot start leaves the player in the menu, not on a black screen.
    if (!ChallengePlay::TryPlaySelectedChallenge()) DirectPlay::GoBackToMenu();
}

void LoadResultsLeaderboard()
{
    if (LMC::s_instance) LMC::s_instance->TryGetLeaderboardFromServer();
}

}  // namespace orvex
