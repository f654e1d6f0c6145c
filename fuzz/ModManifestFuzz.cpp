// A mod's "mod.json" as the mods folder listing reads it, and the same text
// as the list of mods that load at start ("autoload.json").

#include "fuzz/FuzzSupport.h"
#include "shell/Util_ModFinder.h"
#include "shell/mods/ModPackage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(orvex::fuzz::AsText(data, size));
    const auto folder = orvex::fuzz::Scratch() / "mods";
    orvex::fuzz::WriteFile(folder / "some-mod" / orvex::mods::ModDirectory::MANIFEST_FILE, text);
    orvex::mods::ModDirectory mods(folder);
    for (const auto& mod : mods.mods()) {
        if (mods.FindMod(mod.name) == nullptr) orvex::fuzz::Fail("a listed mod cannot be found by its name");
    }
    auto autoload = orvex::AutoLoadMods::FromJSON(text);
    if (orvex::AutoLoadMods::FromJSON(autoload.SerializeToJSON()).Mods != autoload.Mods)
        orvex::fuzz::Fail("the autoload list does not read back");
    return 0;
}
