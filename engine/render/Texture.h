#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector4.h"
#include "engine/render/Rect.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
// Formats are kept as data: pixels are always stored as Color32 here.
enum class TextureFormat {
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    DXT1 = 10,
    DXT5 = 12,
    RGBAHalf = 17,
    ETC2_RGBA8 = 47,
    ASTC_6x6 = 50
};
enum class TextureDimension { Tex2D = 2, Tex3D = 3, Cube = 4 };
// What a render target's texels hold. Single-channel formats keep one float a
// texel, the others four; ARGB32 and R8 are normalised, so writes clamp to [0, 1].
enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    ARGBFloat = 11,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    RInt = 19
};

// What every texture has: a name, a size and how it is sampled. Textures are
// shared assets, held by std::shared_ptr; dropping the last holder frees one.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int anisoLevel = 1;
    float mipMapBias = 0.0f;

    int width() const { return m_width; }
    int height() const { return m_height; }
    virtual TextureDimension dimension() const { return TextureDimension::Tex2D; }

protected:
    int m_width = 0;
    int m_height = 0;
};

// A CPU-side picture: pixels as Color32, row 0 at the bottom (as the engine
// reads them), decoded from PNG or JPEG bytes and encoded to PNG or JPEG.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    TextureFormat format() const { return m_format; }
    int mipmapCount() const { return m_mipmapCount; }
    bool isReadable() const { return m_readable; }
    int applyCount() const { return m_applyCount; }

    // Out-of-range coordinates follow wrapMode (Repeat wraps, Clamp clamps, ...).
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Sampled at normalised coordinates, nearest pixel (no filtering headless).
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color32> GetPixels32() const { return m_pixels; }
    std::vector<Color> GetPixels() const;
    // A block of exactly width × height pixels; a wrong size is refused (false).
    bool SetPixels32(const std::vector<Color32>& pixels);
    bool SetPixels(const std::vector<Color>& pixels);
    const std::vector<Color32>& pixels() const { return m_pixels; }

    // Uploading is a no-op headless; the count lets tests see that the game applied.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // New size and format; the pixels become transparent black.
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, m_format, m_mipmapCount > 1); }

    // Replaces size, format and pixels with the decoded PNG or JPEG image (PNG
    // with alpha → RGBA32, others → RGB24). Bytes that are not an image, and
    // images wider or taller than 16384 or of more than 8192 × 8192 pixels,
    // leave the texture as it was and return false.
    bool LoadImage(const std::vector<uint8_t>& data, bool markNonReadable = false);
    bool LoadImage(const uint8_t* data, size_t size, bool markNonReadable = false);

    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // Copies a block of `source` (as from a render target) into this texture at (destX, destY).
    void ReadPixels(const class RenderTexture& source, const Rect& sourceRect, int destX, int destY);

    static std::shared_ptr<Texture2D> whiteTexture();
    static std::shared_ptr<Texture2D> blackTexture();

private:
    size_t IndexOf(int x, int y) const;

    TextureFormat m_format;
    int m_mipmapCount = 1;
    bool m_readable = true;
    int m_applyCount = 0;
    std::vector<Color32> m_pixels;
};

// A render target kept as data: size, depth buffer bits, format and flags. Its
// pixel buffer holds the clear colour of the camera that last "rendered" into it.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24);

    int depth = 24;
    int antiAliasing = 1;
    bool useMipMap = false;
    bool enableRandomWrite = false;
    int volumeDepth = 1;
    TextureDimension textureDimension = TextureDimension::Tex2D;
    TextureDimension dimension() const override { return textureDimension; }

    RenderTextureFormat format = RenderTextureFormat::ARGB32;

    bool Create();
    void Release();
    bool IsCreated() const { return m_created; }
    // New size; releases the target until it is created again.
    void SetSize(int width, int height);

    void Clear(const Color32& color);
    const std::vector<Color32>& pixels() const { return m_pixels; }
    // Overwrites the pixel buffer (the picture a camera drew), exactly width × height.
    bool SetPixels32(const std::vector<Color32>& pixels);

    // The texels the render device reads and writes: channels() floats a texel,
    // x fastest, then y, then the volume slice. Made (zero) on first use at the
    // current size; a Release or a new size drops them.
    int channels() const;
    int depthSlices() const { return textureDimension == TextureDimension::Tex3D ? std::max(volumeDepth, 1) : 1; }
    std::vector<float>& texels();
    const std::vector<float>& texels() const { return const_cast<RenderTexture*>(this)->texels(); }
    bool hasTexels() const { return !m_texels.empty(); }
    Vector4 GetTexel(int x, int y, int z = 0) const;
    void SetTexel(int x, int y, int z, const Vector4& value);
    // Filtered read at normalised coordinates (texel centres at (i + 0.5) / size),
    // following filterMode and wrapMode; 2D targets ignore w.
    Vector4 Sample(float u, float v, float w = 0.0f) const;
    bool normalised() const { return format == RenderTextureFormat::ARGB32 || format == RenderTextureFormat::R8; }

    // The target the engine renders into when a camera has none (nullptr = the screen).
    static std::shared_ptr<RenderTexture> active;

private:
    bool m_created = false;
    std::vector<Color32> m_pixels;
    std::vector<float> m_texels;
};

}  // namespace engine
