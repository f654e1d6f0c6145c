// The preferences file as it is read at start: any text gives a store whose
// values read, change and save, and what was saved reads back.

#include "engine/core/Prefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::FreshEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvex::fuzz::WriteFile(engine::Prefs::filePath(), orvex::fuzz::AsText(data, size));
    engine::Prefs::Reset();
    (void)engine::Prefs::GetInt("volume", 3);
    (void)engine::Prefs::GetFloat("height", 1.5f);
    (void)engine::Prefs::GetString("name", "x");
    engine::Prefs::SetInt("fuzz-check", 42);
    if (!engine::Prefs::Save()) orvex::fuzz::Fail("the store did not save");
    engine::Prefs::Reset();
    if (engine::Prefs::GetInt("fuzz-check") != 42) orvex::fuzz::Fail("a saved value did not read back");
    return 0;
}
