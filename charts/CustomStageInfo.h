#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace orvex {

// What a custom stage bundle says about itself: the component of its
// "CustomStageInfo" object. In the bundle it reads
//   { "type": "CustomStageInfo", "StageName": "…", "Author": "…", "ExperienceTag": "…" }
class CustomStageInfo : public engine::Behaviour {
public:
    std::string StageName;
    std::string Author;
    std::string ExperienceTag;

    // Lets asset bundles make this component; safe to call more than once.
    static void RegisterBundleReader();
};

}  // namespace orvex
