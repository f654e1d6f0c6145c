#pragma once

#include "engine/math/Color.h"

#include <string>

namespace orvex {

// The user's settings keep a colour as eight hexadecimal digits RRGGBBAA
// without "#". Both menu rooms read and write them through these two, so a
// colour saved in one room reads back the same in the other.
struct StoredColor {
    // "#" + the stored text as an HTML colour; the fallback for an empty text
    // or one that does not parse.
    static engine::Color Parse(const std::string& stored, const engine::Color& fallback);
    // The eight digits, upper case, no "#".
    static std::string Write(const engine::Color& color);
};

}  // namespace orvex
