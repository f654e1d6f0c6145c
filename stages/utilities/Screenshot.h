#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace orvex {

// F9 saves a picture of the screen named after the seconds since start-up.
class Screenshot : public engine::Behaviour {
public:
    // "<seconds>_Screenshot.png"
    static std::string FileName(float realtimeSinceStartup);

protected:
    void Update() override;
};

}  // namespace orvex
