#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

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

}  // namespace orvex::bench
