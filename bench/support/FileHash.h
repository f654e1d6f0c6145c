#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb_image.h>

// A file's bytes folded into 52 bits (exact as a counter's double): a change
// meant to keep a written picture the same keeps this figure.
namespace orvex::bench {

inline std::uint64_t FileHash(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::uint64_t hash = 1469598103934665603ull;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it)
        hash = (hash ^ static_cast<unsigned char>(*it)) * 1099511628211ull;
    return hash >> 12;
}

// A PNG file's decoded pixels (size and RGBA) folded the same way: a writer
// that packs the same picture into other bytes keeps this figure; 0 if the
// file does not decode.
inline std::uint64_t PixelHash(const std::filesystem::path& file)
{
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) return 0;
    std::uint64_t hash = 1469598103934665603ull;
    auto fold = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    fold(static_cast<std::uint64_t>(w));
    fold(static_cast<std::uint64_t>(h));
    for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h * 4; ++i) fold(pixels[i]);
    stbi_image_free(pixels);
    return hash >> 12;
}

}  // namespace orvex::bench
