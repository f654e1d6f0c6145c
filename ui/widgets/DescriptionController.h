#pragma once

#include "engine/core/Behaviour.h"
#include "powerups/tuning/DebugSettingItem.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace orvex::Utils {

// The hover description panel of the modifier and tuning panels: a key's
// hover shows the text of its string id, leaving it fades the panel out and
// hides it a little later unless another key is hovered first.
class DescriptionController : public engine::Behaviour, public DebugPanel::DebugHintPanel {
public:
    engine::GameObject* panel = nullptr;
    engine::Animator* animator = nullptr;
    engine::Text* descriptionField = nullptr;
    float outWait = 0.5f;
    float hideWait = 2.0f;
    bool onOut = true;

    // The text of the id, or the id itself when it has none.
    void ShowDescription(const std::string& StringID) override;
    void HideDescription() override { HideDescriptionQuick(); }
    void HideDescriptionQuick();
    // The pointer left the key: "Out" after outWait, hidden hideWait later.
    void DoOutAnimation();

private:
    engine::Routine OutRoutine();
    engine::Routine HideRoutine();
    void StopRoutines();

    engine::RoutineHandle m_outRoutine, m_hideRoutine;
};

}  // namespace orvex::Utils
