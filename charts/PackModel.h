#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvex {

// One song pack of the pack panel (scene content). `filterName` is the tag
// that selects the pack's songs ("CUSTOMSONGS" and "KELDORINE" are the user's
// charts and the base pack); a literal backslash-n in `name` is a line break
// on the cell.
struct PackModel {
    std::shared_ptr<engine::Sprite> iconImage{};
    std::shared_ptr<engine::Sprite> headerImage{};
    std::string filterName{};
    std::int32_t id = 0;
    std::string name{};
    std::string packPanelName{};
    std::string description{};
    std::int64_t releaseDate = 0;
    bool doNewCheck = false;
    bool IsNewRibbonShow = false;
};

}  // namespace orvex
