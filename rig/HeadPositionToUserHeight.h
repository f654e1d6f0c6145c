#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"

namespace Util::Playarea {

// The player's height: the scene puts it on the object that follows the
// head. Its scene-wide instance is cleared by every scene change, so a scene
// never sees the one of the scene before it.
class HeadPositionToUserHeight : public engine::Behaviour {
public:
    static inline HeadPositionToUserHeight* s_instance = nullptr;

    // The world height of the instance's object; 1 when there is none.
    static float GetUserHeight() { return s_instance ? s_instance->transform()->position().y : 1.0f; }

protected:
    void Awake() override
    {
        s_instance = this;
        engine::SceneSingletons::Register(&s_instance);
    }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
};

}  // namespace Util::Playarea

namespace orvex {
using ::Util::Playarea::HeadPositionToUserHeight;
}
