#include "powerups/PowerupManager.h"

namespace orvex {

// Not a scene singleton: it lives with its play, and going away clears it.
void PowerupManager::Awake() { s_instance = this; }

void PowerupManager::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace orvex
