#pragma once

#include <cstdint>
#include <string>

namespace orvex {

// A stage of the stage catalogue. The song library fills these fields for the
// custom stage bundles it finds; the catalogue adds its own when it lists them.
struct StageModel {
    std::string name;
    std::string author;
    bool isCustomStage = false;
    std::string BundeAssetRoute;  // full path of the bundle file
    std::string ExperienceTag;
    bool IsSpingStage = false;
    std::string imagePath;
    std::int64_t createdDate = 0;  // unix seconds

    bool operator==(const StageModel&) const = default;
};

}  // namespace orvex
