#include "engine/render/PngWriter.h"

#include <zlib.h>

#include <cstring>

namespace engine {
namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t v)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    out.insert(out.end(), bytes, bytes + 4);
}

// A chunk's length, type, data and the CRC of its type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size)
{
    PutBig32(out, static_cast<uint32_t>(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBig32(out, static_cast<uint32_t>(crc));
}

// A fast deflate level: pictures of drawn scenes and panels pack about as
// small as the slowest levels get them, in a third of the time or less.
constexpr int LEVEL = 2;

}  // namespace

std::vector<uint8_t> EncodePng(const uint8_t* rgba, int width, int height)
{
    std::vector<uint8_t> out;
    if (width <= 0 || height <= 0 || !rgba) return out;
    const size_t rowBytes = static_cast<size_t>(width) * 4;

    z_stream z{};
    if (deflateInit2(&z, LEVEL, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return out;
    std::vector<uint8_t> packed(deflateBound(&z, static_cast<uLong>((rowBytes + 1) * height)));
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    bool ok = true;
    // Each row goes in unfiltered (its filter byte 0, then its pixels): the
    // flat colours of a drawn scene or panel pack as small that way, and no
    // filter has to be tried on every row.
    static const uint8_t noFilter = 0;
    for (int y = 0; y < height && ok; ++y) {
        z.next_in = const_cast<Bytef*>(&noFilter);
        z.avail_in = 1;
        ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
        z.next_in = const_cast<Bytef*>(rgba + rowBytes * y);
        z.avail_in = static_cast<uInt>(rowBytes);
        ok = ok && deflate(&z, y + 1 == height ? Z_FINISH : Z_NO_FLUSH) == (y + 1 == height ? Z_STREAM_END : Z_OK);
    }
    const size_t packedSize = z.total_out;
    deflateEnd(&z);
    if (!ok) return out;

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.reserve(packedSize + 64);
    out.insert(out.end(), signature, signature + 8);
    uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // red, green, blue and alpha
    PutChunk(out, "IHDR", header, sizeof header);
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace engine
