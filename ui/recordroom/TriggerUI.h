#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvex {

// A trigger that shows an object when something enters it (or leaves it),
// optionally only for objects with a tag. Nothing hides it again.
class TriggerUI : public engine::Behaviour {
public:
    bool onTriggerExit = false;
    bool onlyShowWithTag = false;
    std::string objectTag;
    engine::GameObject* setActiveObj = nullptr;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Act(engine::Collider& other);
};

}  // namespace orvex
