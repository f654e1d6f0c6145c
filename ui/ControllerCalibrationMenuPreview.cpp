#include "ui/ControllerCalibrationMenuPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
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

void ControllerCalibrationMenuPreview::ShowControllerGameObjects(bool show)
{
    for (engine::Transform* orb : {leftControllerIndicator, rightControllerIndicator})
        if (orb) orb->gameObject()->SetActive(show);
}

}  // namespace orvex
