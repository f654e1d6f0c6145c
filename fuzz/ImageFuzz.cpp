// A picture from outside (a news image, a cover, a player's decal): it
// decodes into a texture of sane size or leaves the texture as it was.

#include "engine/render/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Texture2D texture(2, 2);
    if (texture.LoadImage(data, size)) {
        if (texture.width() <= 0 || texture.height() <= 0) orvex::fuzz::Fail("a decoded picture has no size");
    } else if (texture.width() != 2 || texture.height() != 2) {
        orvex::fuzz::Fail("a refused picture changed the texture");
    }
    return 0;
}
