#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Text;
}

namespace orvex::Util::View {

// The banner that shows a viewer's name for three seconds; a new name
// within them starts the three seconds again.
class TwitchNameManager : public engine::Behaviour {
public:
    engine::GameObject* AnimateIn = nullptr;
    engine::GameObject* AnimateOut = nullptr;
    engine::GameObject* AnimateIn360 = nullptr;
    engine::GameObject* NameObject = nullptr;
    engine::Text* NameText = nullptr;
    engine::RoutineHandle ResetRoutine;
    engine::WaitForSeconds WaitDuration;

    static TwitchNameManager* GetInstance() { return s_instance; }
    static void SetInstance(TwitchNameManager* manager) { s_instance = manager; }

    void UpdateName(const std::string& name, bool suppressSpikes);

protected:
    void Awake() override { WaitDuration = engine::WaitForSeconds{3.0f}; }
    void Start() override;
    void OnDestroy() override;

private:
    static inline TwitchNameManager* s_instance = nullptr;
    engine::Routine HideAfterWait();
};

}  // namespace orvex::Util::View
