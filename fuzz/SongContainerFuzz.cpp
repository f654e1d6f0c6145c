// A whole song container as it arrives on disk: the zip itself, its chart
// and track entries, and the extraction of its audio, which must stay inside
// the extraction folder. An entry over its bound is refused.

#include "charts/Serializer.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/SongReading.h"

#include <system_error>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::StartSongReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using orvex::Serializer;
    // Small bounds, so that seeds reach them without megabytes of input.
    Serializer::limits.chartEntryBytes = 64 * 1024;
    Serializer::limits.audioEntryBytes = 64 * 1024;
    const auto path = orvex::fuzz::Scratch() / "song.orvex";
    orvex::fuzz::WriteFile(path, orvex::fuzz::AsText(data, size));
    orvex::fuzz::ReadBothWays(path);

    std::string temp = fs::weakly_canonical(Serializer::CHART_TEMP_PATH()).lexically_normal().string();
    if (temp.back() != '/') temp += '/';
    std::string extracted;
    bool called = false;
    Serializer::GetAudioClipFromZip(path.string(), [&](const std::string& file) {
        called = true;
        extracted = file;
    });
    if (!called) orvex::fuzz::Fail("the audio extraction did not call back");
    if (!extracted.empty()) {
        const std::string where = fs::weakly_canonical(extracted).lexically_normal().string();
        if (where.rfind(temp, 0) != 0) orvex::fuzz::Fail("audio extracted outside the extraction folder: " + extracted);
    }
    std::error_code ec;
    fs::remove_all(temp, ec);
    return 0;
}
