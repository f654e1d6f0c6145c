// The badge's JSON form: a read is all or nothing, and what it read writes
// out as text that reads back.

#include "fuzz/FuzzSupport.h"
#include "state/PlayerDecalData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvex::PlayerDecalData badge;
    std::string error;
    if (!orvex::PlayerDecalData::FromJSON(std::string(orvex::fuzz::AsText(data, size)), badge, error)) return 0;
    orvex::PlayerDecalData again;
    if (!orvex::PlayerDecalData::FromJSON(badge.SerializeToJSON(), again, error))
        orvex::fuzz::Fail("a badge's own text does not read back: " + error);
    return 0;
}
