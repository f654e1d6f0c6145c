#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class RecycledList;
}  // namespace engine

namespace orvex {

// Refreshes a recycling list's cells once, the first time the list is shown
// after being asked to.
class LoopScrollRefresher : public engine::Behaviour {
public:
    engine::RecycledList* targetScrollListObject = nullptr;
    bool RefreshListOnEnabled = false;

protected:
    void OnEnable() override;
};

}  // namespace orvex
