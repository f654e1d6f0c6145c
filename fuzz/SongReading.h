#pragma once

// A started song container reader over a scratch user folder, as the game has
// it when the song library scans: the state facade (for the error log) and a
// Serializer instance.

#include <filesystem>
#include <string_view>

namespace orvex::fuzz {

void StartSongReader();

// Reads the container at `path` in full and by the quick header read; stops
// the run when the header read vouches for a header the full read does not
// give.
void ReadBothWays(const std::filesystem::path& path);

// A container holding `chart` as its chart entry.
void WriteContainer(const std::filesystem::path& path, std::string_view chart);

}  // namespace orvex::fuzz
