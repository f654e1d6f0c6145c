#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Hides a helper object when the game runs, or only its mesh.
class Util_HideOnRun : public engine::Behaviour {
public:
    bool m_hideGameObject = false;

protected:
    void Awake() override;
};

}  // namespace orvex
