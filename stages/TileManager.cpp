#include "stages/TileManager.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "state/Game_InfoProvider.h"

namespace orvex::Util::Effects {

float TileManager::SlideSpeed() const
{
    if (!Game_InfoProvider::ImAlive() || Game_InfoProvider::s_instance->StaticBackground ||
        !OrvexsFinder::FilesLoaded())
        return 0;
    return m_speed * 1.5f;
}

}  // namespace orvex::Util::Effects

ENGINE_COMPONENT(orvex::Util::Effects::TileManager);
