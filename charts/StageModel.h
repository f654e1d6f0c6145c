#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace orvex {

// A stage of the stage catalogue. The song library fills these fields for the
// custom stage bundles it finds; the catalogue adds its own when it lists them.
struct StageModel {
    std::shared_ptr<engine::Sprite> iconImage;
    std::shared_ptr<engine::Sprite> bgImage;
    std::string scene;  // the scene a play on this stage loads
    std::string name;
    bool isCustomStage = false;
    std::string BundeAssetRoute;  // full path of the bundle file
    std::string ExperienceTag;
    bool IsSpingStage = false;
    bool IsSpiralStage = false;
    std::string author;
    std::string imagePath;
    std::int64_t createdDate = 0;  // unix seconds
    bool IsRandom = false;         // the entry that stands for a random stage

    bool IsExperience() const { return !ExperienceTag.empty(); }
    // Case-insensitive equality with the song's tag; never for an empty tag.
    bool BelongToSong(const std::string& tag) const;

    bool operator==(const StageModel&) const = default;
};

}  // namespace orvex
