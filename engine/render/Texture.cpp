/*
 * Stores texture pixels in memory and handles addressing, image decoding and encoding, copies from
 * render targets and filtered sampling. Rows are stored bottom first while image files are top
 * first, so loading and encoding flip them. A RenderTexture has two separate stores: byte pixels
 * allocated by Create() and float texels allocated on first use. Writing to one does not update
 * the other; only Clear() and Release() deal with both. Single-pixel reads outside the texture
 * follow the wrap mode, while writes outside are dropped.
 */
#include "engine/render/Texture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderGlobals.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// Linking this file brings the reset of the rendering globals with it.
const bool kResetsRegistered = (detail::RegisterRenderResets(), true);
}  // namespace
namespace {

// These limits guard image decoding in LoadImage; Reinitialize does not apply them.
constexpr int MAX_TEXTURE_SIZE = 16384;
constexpr int64_t MAX_TEXTURE_PIXELS = int64_t{8192} * 8192;

// The larger side decides: 1024 x 256 halves ten times to reach 1, giving 11 levels. Only the
// number is kept, as m_pixels holds a single level.
int MipCount(int width, int height, bool mipChain)
{
    if (!mipChain) return 1;
    int count = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++count;
    return count;
}

// Maps any coordinate into [0, size - 1]. Size 0 also gives 0, which is no valid index, so callers
// check for empty storage first.
int Wrap(int v, int size, TextureWrapMode mode)
{
    if (size <= 0) return 0;
    switch (mode) {
    case TextureWrapMode::Clamp: return std::clamp(v, 0, size - 1);
    case TextureWrapMode::Mirror: {
        int period = size * 2;
        // The remainder is taken twice because % keeps the sign of a negative v. With size 4 the
        // period is 8: v = 5 gives 2, and v = -1 gives 7, which folds back to 0.
        int m = ((v % period) + period) % period;
        return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        // Reflects about the lower edge only, then clamps: with size 4, -1 gives 0, -4 gives 3 and
        // -9 also gives 3.
        int m = v < 0 ? -v - 1 : v;
        return std::clamp(m, 0, size - 1);
    }
    case TextureWrapMode::Repeat:
    default: return ((v % size) + size) % size;
    }
}

// The JPEG writer may deliver its output in several pieces, so each call appends to the vector
// passed as context.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Rows top first, as image files store them.
std::vector<uint8_t> TopDownRgba(const std::vector<Color32>& pixels, int width, int height)
{
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const Color32* src = pixels.data() + static_cast<size_t>(height - 1 - y) * width;
        std::memcpy(rgba.data() + static_cast<size_t>(y) * width * 4, src, static_cast<size_t>(width) * 4);
    }
    return rgba;
}

bool IsPng(const uint8_t* data, size_t size)
{
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && std::memcmp(data, sig, 8) == 0;
}

bool IsJpeg(const uint8_t* data, size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

}  // namespace

// TopDownRgba and LoadImage copy whole rows with memcpy between Color32 and four-byte RGBA, which
// padding would break.
static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes");

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) : m_format(format)
{
    Reinitialize(width, height, format, mipChain);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain)
{
    // A negative size leaves the texture as it was. Zero is accepted and gives an empty texture;
    // any accepted size discards the old pixels.
    if (width < 0 || height < 0) return false;
    m_width = width;
    m_height = height;
    m_format = format;
    m_mipmapCount = MipCount(width, height, mipChain);
    m_pixels.assign(static_cast<size_t>(width) * height, Color32(0, 0, 0, 0));
    return true;
}

size_t Texture2D::IndexOf(int x, int y) const
{
    return static_cast<size_t>(Wrap(y, m_height, wrapMode)) * m_width + Wrap(x, m_width, wrapMode);
}

Color32 Texture2D::GetPixel32(int x, int y) const
{
    if (m_pixels.empty()) return Color32(0, 0, 0, 0);
    return m_pixels[IndexOf(x, y)];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y); }

Color Texture2D::GetPixelBilinear(float u, float v) const
{
    // floor, not a plain cast, keeps coordinates left of the edge outside: with width 4, u = -0.1
    // gives -1, where a cast would give 0. u = 1 gives 4, one past the end, and the wrap mode
    // decides which pixel that is.
    int x = static_cast<int>(std::floor(u * m_width));
    int y = static_cast<int>(std::floor(v * m_height));
    return GetPixel(x, y);
}

void Texture2D::SetPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;  // the engine ignores writes outside
    m_pixels[static_cast<size_t>(y) * m_width + x] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const
{
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (const Color32& c : m_pixels) out.push_back(c);
    return out;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels)
{
    // The list must cover the whole texture; any other length is refused before a pixel changes.
    if (pixels.size() != m_pixels.size()) return false;
    m_pixels = pixels;
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& pixels)
{
    if (pixels.size() != m_pixels.size()) return false;
    for (size_t i = 0; i < pixels.size(); ++i) m_pixels[i] = Color32(pixels[i]);
    return true;
}

void Texture2D::Apply(bool, bool makeNoLongerReadable)
{
    ++m_applyCount;
    if (makeNoLongerReadable) m_readable = false;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data, bool markNonReadable)
{
    return LoadImage(data.data(), data.size(), markNonReadable);
}

bool Texture2D::LoadImage(const uint8_t* data, size_t size, bool markNonReadable)
{
    // The decoder takes the length as an int, so a larger buffer is refused before the casts
    // below.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) return false;
    // stb_image can decode further formats; the signature test limits input to PNG and JPEG.
    if (!IsPng(data, size) && !IsJpeg(data, size)) return false;
    int w = 0, h = 0, channels = 0;
    // Images come from user files: a header that claims a huge size would make the
    // decoder allocate gigabytes, so sizes past what a texture may hold are refused first.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels)) return false;
    // Both limits count: 16384 x 4096 is exactly the largest pixel total and passes, while 16384 x
    // 8192 has valid sides but too many pixels.
    if (w <= 0 || h <= 0 || w > MAX_TEXTURE_SIZE || h > MAX_TEXTURE_SIZE ||
        static_cast<int64_t>(w) * h > MAX_TEXTURE_PIXELS)
        return false;
    // The last argument forces four bytes per pixel in the output, while channels still reports
    // what the file held, which the alpha test below relies on. Until this succeeds the texture is
    // unchanged.
    stbi_uc* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded) return false;
    // Two channels are grey with alpha, four are colour with alpha.
    bool hasAlpha = IsPng(data, size) && (channels == 2 || channels == 4);
    Reinitialize(w, h, hasAlpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, m_mipmapCount > 1);
    for (int y = 0; y < h; ++y) {
        std::memcpy(m_pixels.data() + static_cast<size_t>(h - 1 - y) * w, decoded + static_cast<size_t>(y) * w * 4,
                    static_cast<size_t>(w) * 4);
    }
    stbi_image_free(decoded);
    if (markNonReadable) m_readable = false;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    std::vector<uint8_t> out;
    if (m_width == 0 || m_height == 0) return out;
    const std::vector<uint8_t> rgba = TopDownRgba(m_pixels, m_width, m_height);
    return EncodePng(rgba.data(), m_width, m_height);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const
{
    std::vector<uint8_t> out;
    if (m_width == 0 || m_height == 0) return out;
    std::vector<uint8_t> rgba = TopDownRgba(m_pixels, m_width, m_height);
    // JPEG has no alpha, so that byte of each pixel is ignored.
    stbi_write_jpg_to_func(AppendBytes, &out, m_width, m_height, 4, rgba.data(), std::clamp(quality, 1, 100));
    return out;
}

// Clips each pixel against both textures, and destination pixels that get no source keep their
// colour. A rect with x = -2 and width 4 copied to destX 0 writes columns 2 and 3 only. The rect's
// fractions are cut off, and the source's byte pixels are read, not its float texels.
void Texture2D::ReadPixels(const RenderTexture& source, const Rect& sourceRect, int destX, int destY)
{
    const auto& src = source.pixels();
    int x0 = static_cast<int>(sourceRect.x), y0 = static_cast<int>(sourceRect.y);
    for (int y = 0; y < static_cast<int>(sourceRect.height); ++y) {
        for (int x = 0; x < static_cast<int>(sourceRect.width); ++x) {
            int sx = x0 + x, sy = y0 + y, dx = destX + x, dy = destY + y;
            if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
            if (dx < 0 || dy < 0 || dx >= m_width || dy >= m_height) continue;
            // A source without pixels, such as one not yet created, reads as opaque black.
            Color32 c = src.empty() ? Color32(0, 0, 0, 255) : src[static_cast<size_t>(sy) * source.width() + sx];
            m_pixels[static_cast<size_t>(dy) * m_width + dx] = c;
        }
    }
}

// Builds a new texture on every call, so changing the result affects no other caller.
std::shared_ptr<Texture2D> Texture2D::whiteTexture()
{
    auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->name = "White";
    t->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    return t;
}

std::shared_ptr<Texture2D> Texture2D::blackTexture()
{
    auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->name = "Black";
    t->SetPixels32(std::vector<Color32>(16, Color32(0, 0, 0, 255)));
    return t;
}

// An owning pointer: the target stays alive while active, until it is replaced or the engine reset
// clears it.
std::shared_ptr<RenderTexture> RenderTexture::active;

RenderTexture::RenderTexture(int width, int height, int depth_) : depth(depth_)
{
    m_width = std::max(0, width);
    m_height = std::max(0, height);
}

bool RenderTexture::Create()
{
    if (m_width <= 0 || m_height <= 0) return false;
    // Calling this on a created texture keeps its contents; only the first call, or one after
    // Release(), starts from transparent black.
    if (!m_created) m_pixels.assign(static_cast<size_t>(m_width) * m_height, Color32(0, 0, 0, 0));
    m_created = true;
    return true;
}

void RenderTexture::Release()
{
    m_created = false;
    m_pixels.clear();
    m_texels.clear();
    m_texels.shrink_to_fit();
}

void RenderTexture::SetSize(int width, int height)
{
    // Storage has to go before the size changes, because pixel indices are computed from width and
    // height. The contents are lost even if the size stays the same.
    Release();
    m_width = std::max(0, width);
    m_height = std::max(0, height);
}

void RenderTexture::Clear(const Color32& color)
{
    if (!m_created) Create();
    std::fill(m_pixels.begin(), m_pixels.end(), color);
    // Float texels are filled only if they are already in use, so clearing does not allocate them.
    // Single-channel formats take the first component.
    if (!m_texels.empty()) {
        const Color c(color);
        const int n = channels();
        for (size_t i = 0; i < m_texels.size(); i += static_cast<size_t>(n))
            for (int k = 0; k < n; ++k) m_texels[i + static_cast<size_t>(k)] = c[k];
    }
}

bool RenderTexture::SetPixels32(const std::vector<Color32>& pixels)
{
    if (!m_created) Create();
    if (pixels.size() != m_pixels.size()) return false;
    m_pixels = pixels;
    return true;
}

int RenderTexture::channels() const
{
    switch (format) {
    case RenderTextureFormat::Depth:
    case RenderTextureFormat::RFloat:
    case RenderTextureFormat::RHalf:
    case RenderTextureFormat::R8:
    case RenderTextureFormat::RInt: return 1;
    default: return 4;
    }
}

std::vector<float>& RenderTexture::texels()
{
    const size_t count = static_cast<size_t>(m_width) * m_height * depthSlices() * channels();
    // Any change of size, slice count or channels per texel resets all texels to zero. This can
    // also move the storage, so pointers to its elements must not be kept.
    if (m_texels.size() != count) m_texels.assign(count, 0.0f);
    return m_texels;
}

Vector4 RenderTexture::GetTexel(int x, int y, int z) const
{
    const auto& t = texels();
    if (t.empty()) return Vector4::zero;
    const int d = depthSlices();
    x = Wrap(x, m_width, wrapMode);
    y = Wrap(y, m_height, wrapMode);
    z = Wrap(z, d, wrapMode);
    const int n = channels();
    // Texels are ordered by slice, row, column and channel: in a 4 x 2 texture with 4 channels,
    // (1, 1, 0) starts at ((0 * 2 + 1) * 4 + 1) * 4 = 20.
    const size_t i = ((static_cast<size_t>(z) * m_height + y) * m_width + x) * n;
    if (n == 1) return {t[i], 0.0f, 0.0f, 0.0f};
    return {t[i], t[i + 1], t[i + 2], t[i + 3]};
}

void RenderTexture::SetTexel(int x, int y, int z, const Vector4& value)
{
    if (x < 0 || y < 0 || z < 0 || x >= m_width || y >= m_height || z >= depthSlices()) return;
    auto& t = texels();
    const int n = channels();
    const size_t i = ((static_cast<size_t>(z) * m_height + y) * m_width + x) * n;
    // Normalised formats hold values in [0, 1], so 3.5 is stored as 1; other formats keep it as
    // given.
    const bool unorm = normalised();
    for (int k = 0; k < n; ++k) t[i + static_cast<size_t>(k)] = unorm ? std::clamp(value[k], 0.0f, 1.0f) : value[k];
}

Vector4 RenderTexture::Sample(float u, float v, float w) const
{
    const bool volume = depthSlices() > 1;
    // Texel centres lie at half positions, hence the shift: with width 4, u = 0.375 gives 1.0,
    // exactly texel 1, and u = 0.5 gives 1.5, an even blend of texels 1 and 2.
    const float fx = u * m_width - 0.5f, fy = v * m_height - 0.5f, fz = volume ? w * depthSlices() - 0.5f : 0.0f;
    // Adding 0.5 undoes that shift, so u = 0.5 at width 4 picks texel 2.
    if (filterMode == FilterMode::Point)
        return GetTexel(static_cast<int>(std::floor(fx + 0.5f)), static_cast<int>(std::floor(fy + 0.5f)),
                        static_cast<int>(std::floor(fz + 0.5f)));
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy)),
              z0 = static_cast<int>(std::floor(fz));
    const float tx = fx - x0, ty = fy - y0, tz = fz - z0;
    // Blends four neighbours within one slice. At an edge x0 can be -1, and GetTexel then applies
    // the wrap mode: Repeat blends with the opposite edge, Clamp with the edge itself.
    auto plane = [&](int z) {
        Vector4 a = Vector4::Lerp(GetTexel(x0, y0, z), GetTexel(x0 + 1, y0, z), tx);
        Vector4 b = Vector4::Lerp(GetTexel(x0, y0 + 1, z), GetTexel(x0 + 1, y0 + 1, z), tx);
        return Vector4::Lerp(a, b, ty);
    };
    if (!volume) return plane(0);
    return Vector4::Lerp(plane(z0), plane(z0 + 1), tz);
}

}  // namespace engine
