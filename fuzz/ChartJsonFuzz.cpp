// Chart text as a user container carries it: read in full and by the quick
// header read, which must never vouch for a header the full read does not give.

#include "fuzz/FuzzSupport.h"
#include "fuzz/SongReading.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::StartSongReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = orvex::fuzz::Scratch() / "chart.orvex";
    orvex::fuzz::WriteContainer(path, orvex::fuzz::AsText(data, size));
    orvex::fuzz::ReadBothWays(path);
    return 0;
}
