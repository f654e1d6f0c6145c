#include "multiplayer/PlayerDecal.h"

#include "multiplayer/PlayerDecalLibrary.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

void PlayerDecal::SetAll(bool show, const PlayerDecalElement& background, const PlayerDecalElement& backIcon,
                         const PlayerDecalElement& frontIcon, const PlayerDecalElement& rim)
{
    shown = show;
    showsCustomImage = false;
    layers.background = background;
    layers.backIcon = backIcon;
    layers.frontIcon = frontIcon;
    layers.rim = rim;
    layers.enabled = show;
}

void PlayerDecal::EnableCustomDecal()
{
    if (!PlayerDecalLibrary::CustomDecalIsLoaded() || !Game_InfoProvider::s_instance ||
        Game_InfoProvider::ShowSinglePlayerDecal() != 2)
        return;
    shown = true;
    showsCustomImage = true;
}

}  // namespace orvex
