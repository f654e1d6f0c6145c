#include "ui/ControllerCalibrationMenuPreview.h"

#include "engine/core/SceneSingletons.h"
#include "selection/menu/SongSelectionManager.h"

namespace orvex {

void ControllerCalibrationMenuPreview::Awake()
{
    s_instansce = this;
    // It clears itself when it goes, so the scene change leaves it alone.
    engine::SceneSingletons::Expose<ControllerCalibrationMenuPreview, ControllerOrbsHolder>(&s_instansce);
}

engine::Transform* ControllerCalibrationMenuPreview::OrbToPlace(bool left) const
{
    if (!SongSelectionManager::s_instance) return nullptr;
    return left ? leftControllerIndicator : rightControllerIndicator;
}

}  // namespace orvex
