#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace orvex {

// Keeps itself at the average position of its objects.
class meanPos : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::Transform>> objects;
    engine::Vector3 posSum;

protected:
    void Update() override;
};

}  // namespace orvex
