#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// A system message in the room: a blinking title over a message, both in
// capitals, gone after m_hideDelay. A second message does not push the first
// one's hiding back.
class Util_SystemMessages : public engine::Behaviour {
public:
    engine::GameObject* m_mainWrapper = nullptr;
    engine::Text* m_title = nullptr;
    engine::Text* m_message = nullptr;
    float m_hideDelay = 5.0f;

    void ShowMessage(const std::string& title, const std::string& message);
    void ForceDisable();

protected:
    void Awake() override { ForceDisable(); }
};

}  // namespace orvex
