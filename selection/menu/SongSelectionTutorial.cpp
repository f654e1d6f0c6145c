// The tutorial panel's ways into the generated tutorial.
#include "charts/DirectPlay.h"
#include "selection/menu/SongSelectionManager.h"

namespace orvex {

void SongSelectionManager::PlayTutorialSong(int type)
{
    if (isOnSceneLoading) return;
    if (DirectPlay::PlayTutorial(type)) isOnSceneLoading = true;
}

}  // namespace orvex
