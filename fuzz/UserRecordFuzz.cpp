// One user record file, as start-up meets it: the state facade reads every
// file (this one holding the input), then saves them all, as the game does
// after a song. Built once per file name (ORVEX_FUZZ_RECORD).

#include "fuzz/FuzzSupport.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"

#ifndef ORVEX_FUZZ_RECORD
#error "ORVEX_FUZZ_RECORD names the record file"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvex::fuzz::FreshEngine();
    orvex::fuzz::WriteFile(orvex::fuzz::DataFolder() / ORVEX_FUZZ_RECORD, orvex::fuzz::AsText(data, size));
    orvex::InfoProviderStatics::Create();
    orvex::InfoProviderRecords* provider = orvex::InfoProviderRecords::Current();
    if (!provider) orvex::fuzz::Fail("the state facade was not created");
    provider->Save();
    return 0;
}
