#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The bytes of a PNG file holding 8-bit RGBA pixels given row by row, top
// row first; empty for an empty picture or when compression fails.
std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height);

}  // namespace engine
