// "statsuser.bin", the local id of the play statistics: whatever the file
// holds, the id read is 32 lower-case hex digits and the file keeps it.

#include "fuzz/FuzzSupport.h"
#include "notes/LocalStatsUser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto folder = orvex::fuzz::Scratch() / "stats";
    const auto file = folder / orvex::LocalStatsUser::FILE_NAME;
    orvex::fuzz::WriteFile(file, orvex::fuzz::AsText(data, size));
    const std::string id = orvex::LocalStatsUser::Id(folder.string());
    if (id.size() != 32 || id.find_first_not_of("0123456789abcdef") != std::string::npos)
        orvex::fuzz::Fail("not an id: " + id);
    if (orvex::LocalStatsUser::Id(folder.string()) != id) orvex::fuzz::Fail("the id did not keep");
    return 0;
}
