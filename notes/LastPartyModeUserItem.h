#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Interactable;
class Text;
struct InteractableEventArgs;
}  // namespace engine

namespace orvex {

// One button of the last party names: using it hands its name to the callback.
class LastPartyModeUserItem : public engine::Behaviour {
public:
    // Handles, so a copy of the button template points at its own parts.
    engine::Handle<engine::Text> label;
    std::string username;
    std::function<void(const std::string&)> LoadCallback;
    engine::Handle<engine::Interactable> interactable;

    // Shows the name and listens to the button's use only (earlier listeners are dropped).
    void Init(const std::string& name, std::function<void(const std::string&)> callback);

private:
    void OnUse(engine::Interactable& sender, const engine::InteractableEventArgs& e);
};

}  // namespace orvex
