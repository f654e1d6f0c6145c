#pragma once

// What the fuzz targets share: a scratch folder for the files a parser reads
// from disk, and a fresh engine configured into it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orvex::fuzz {

// A folder of this process, made on first use and removed at exit.
const std::filesystem::path& Scratch();

// Resets the engine and the state facade, and points the data folder, the
// packaged assets and storage root 0 into Scratch() (all three emptied).
// The console stays quiet: a fuzzer runs millions of reads. An exception that
// reaches the engine (which logs it and goes on, as a frame loop must) stops
// the run: a reader that throws past its own error handling leaves its work
// half done, which is the fault even when nothing crashes.
void FreshEngine();

std::filesystem::path DataFolder();
std::filesystem::path StorageRoot();

void WriteFile(const std::filesystem::path& file, std::string_view bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a message: what libFuzzer reports as a crash with its input.
[[noreturn]] void Fail(const std::string& what);

}  // namespace orvex::fuzz
