#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color32.h"

namespace engine {

// HTML-style colour text, as colour settings and rich-text tags write it.
struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex in either case) and
    // a fixed set of colour names in any case ("red", "darkblue", "grey", ...).
    // Missing alpha is opaque. On failure returns false and leaves `color` alone.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" and "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
