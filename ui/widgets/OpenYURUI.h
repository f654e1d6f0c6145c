#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Interactable;
}  // namespace engine

namespace orvex::Utils::YUR {

// The fitness overlay's key: without a connection, touching it says so.
class OpenYURUI : public engine::Behaviour {
public:
    static inline OpenYURUI* s_instance = nullptr;
    engine::GameObject* NoInternetMessage = nullptr;
    engine::Interactable* interactable = nullptr;  // its own when not set

    void PresentDash() {}
    static void CloseYurtWindows() {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowNoInternet(bool show);
    std::uint64_t m_touched = 0, m_untouched = 0;
};

}  // namespace orvex::Utils::YUR
