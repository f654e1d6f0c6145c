#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "online/platform/AnalyticsHelper.h"

namespace orvex::Data::Analytics {

// Placed in the menu rooms, the stages and the results scene: reports the
// scene once it has loaded, when the active scene is the new one.
class SceneAnalyticsReport : public engine::Behaviour {
public:
    // On the host, or on an object of its own.
    static void Place(engine::GameObject* host = nullptr)
    {
        (host ? host : engine::GameObject::Create("[SceneAnalytics]"))->AddComponent<SceneAnalyticsReport>();
    }

protected:
    void Start() override { AnalyticsHelper::SendSelectedStageAnalytics(); }
};

}  // namespace orvex::Data::Analytics
