#include "ui/colours/PlayerDecalPanel.h"

#include "multiplayer/PlayerDecal.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

void PlayerDecalPanel::ShowStandardPlayerDecal()
{
    if (!singlePlayerDecal || !Game_InfoProvider::ImAlive()) return;
    const PlayerDecalData badge = Game_InfoProvider::MultiPlayerDecalData();
    singlePlayerDecal->SetAll(Game_InfoProvider::ShowSinglePlayerDecal() == 1, badge.background, badge.backIcon,
                              badge.frontIcon, badge.rim);
}

void PlayerDecalPanel::ShowCustomPlayerDecal()
{
    if (!singlePlayerDecal || !Game_InfoProvider::ImAlive()) return;
    if (Game_InfoProvider::ShowSinglePlayerDecal() == 2) singlePlayerDecal->EnableCustomDecal();
}

}  // namespace orvex
