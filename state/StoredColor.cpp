#include "state/StoredColor.h"

#include "engine/math/ColorUtility.h"

namespace orvex {

engine::Color StoredColor::Parse(const std::string& stored, const engine::Color& fallback)
{
    if (stored.empty()) return fallback;
    engine::Color color = fallback;
    // A text that does not parse must not leave a half-read colour behind.
    if (!engine::ColorUtility::TryParseHtmlString("#" + stored, color)) return fallback;
    return color;
}

std::string StoredColor::Write(const engine::Color& color) { return engine::ColorUtility::ToHtmlStringRGBA(color); }

}  // namespace orvex
