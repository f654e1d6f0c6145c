// The driver's haptic-suit manager.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "play/GameControlManager.h"
#include "rig/bhaptics/OrvexBhapticsManager.h"

namespace orvex {

Bhaptics::OrvexBhapticsManager* GameControlManager::OrvexBHapticsManager()
{
    if (!orvexBhapticsManager.get()) {
        auto* manager = engine::Object::FindObjectOfType<Bhaptics::OrvexBhapticsManager>();
        // Callers always get a manager: one without effects plays nothing.
        if (!manager)
            manager = engine::GameObject::Create("Dummy OrvexBhapticsManager")
                          ->AddComponent<Bhaptics::OrvexBhapticsManager>();
        orvexBhapticsManager = engine::Handle<Bhaptics::OrvexBhapticsManager>(manager);
    }
    return orvexBhapticsManager.get();
}

}  // namespace orvex
