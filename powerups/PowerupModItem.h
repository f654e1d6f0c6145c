#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace orvex {

// One switch tile of the room's power-up settings: a border overlay marks it
// modified, and a disabled look (the "Disabled" animator state) wins over
// both. While power-up mode is off a shown tile takes the disabled look.
class PowerupModItem : public engine::Behaviour {
public:
    static constexpr const char* NORMAL = "Normal";
    static constexpr const char* DISABLED = "Disabled";

    // --- scene values ---
    engine::Image* icon = nullptr;
    engine::Text* label = nullptr;
    engine::Text* tooltip = nullptr;
    engine::GameObject* borderOverlay = nullptr;
    engine::Animator* animator = nullptr;
    engine::Button* button = nullptr;

    std::string labelText;
    bool modified = false;
    bool onDisableState = false;
    bool throttled = false;

    void SetModified();
    void SetUnmodified();
    // Keeps `modified`: enabling again brings the overlay back.
    void SetDisabled();
    // Only while the room's power-up mode is on.
    void SetEnabled();

    void LabelText(const std::string& text);
    void TooltipText(const std::string& text);
    void Icon(std::shared_ptr<engine::Sprite> sprite);

    // The "Normal" and "Disabled" states, each reached by its trigger from any state.
    static void AddLookStates(engine::Animator* animator);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool Visible() const;
    void ShowOverlay(bool shown);
};

}  // namespace orvex
