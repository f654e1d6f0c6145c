#pragma once

#include "engine/core/Behaviour.h"

namespace orvex {

// Shows and hides its own object (the multiplayer favourites' tool tips).
class ToolTipBox : public engine::Behaviour {
public:
    void ShowMe();
    void HideMe();
};

}  // namespace orvex
