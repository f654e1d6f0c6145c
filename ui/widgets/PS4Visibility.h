#pragma once

#include "engine/core/Behaviour.h"

namespace orvex::Util::PS4::Visibility {

// Hides its object on the console platform when asked to.
class PS4Visibility : public engine::Behaviour {
public:
    bool ItemIsVisibleWhenOnPlayStationEnvt = false;

protected:
    void Awake() override;
};

}  // namespace orvex::Util::PS4::Visibility
