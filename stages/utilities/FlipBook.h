#pragma once

#include "engine/math/Vector2.h"

namespace orvex::Assets::Scripts {

// The frames of a TilesX × TilesY sheet, read left to right from the top row.
struct FlipBook {
    int tilesX = 4;
    int tilesY = 4;

    // A sheet set to fewer than one tile a side reads as one tile, not a division by zero.
    int columns() const { return tilesX < 1 ? 1 : tilesX; }
    int rows() const { return tilesY < 1 ? 1 : tilesY; }
    int FrameCount() const { return columns() * rows(); }
    engine::Vector2 Scale() const { return {1.0f / static_cast<float>(columns()), 1.0f / static_cast<float>(rows())}; }
    int Column(int frame) const { return frame % columns(); }
    int RowFromTop(int frame) const { return frame / columns(); }
    // The texture offset that shows `frame` (texture rows count from the bottom).
    engine::Vector2 Offset(int frame) const;
};

}  // namespace orvex::Assets::Scripts
