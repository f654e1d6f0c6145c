/*
 * Sets the menu floor's slide speed, 30 units a second at the default m_speed of 20.
 */
#include "stages/TileManager.h"

#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex::Util::Effects {

float TileManager::SlideSpeed() const
{
    // ImAlive() is tested first, so Current() is not dereferenced when it returns false.
    if (!InfoProviderStatics::ImAlive() || InfoProviderLiveSettings::Current()->StaticBackground ||
        !OrvexsFinder::FilesLoaded())
        return 0;
    return m_speed * 1.5f;
}

}  // namespace orvex::Util::Effects

ENGINE_COMPONENT(orvex::Util::Effects::TileManager);
