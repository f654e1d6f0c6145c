// One stored playlist or profile file as the lists read their folders at
// start, then saved back: never an exception, and a list that read saves.

#include "engine/util/Files.h"
#include "fuzz/FuzzSupport.h"
#include "state/CustomPlaylist.h"
#include "state/CustomProfilesList.h"
#include "state/UserItemFiles.h"

#include <system_error>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orvex::fuzz::FreshEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = orvex::fuzz::AsText(data, size);
    const fs::path folder = orvex::fuzz::DataFolder() / "FuzzItems";
    std::error_code ec;
    fs::remove_all(folder, ec);
    orvex::fuzz::WriteFile(folder / "000000__item.playlist", text);
    orvex::fuzz::WriteFile(folder / "000000__item.profile", text);

    std::string error;
    if (auto object = orvex::useritems::ReadObject(folder / "000000__item.playlist", error)) {
        if (!object->is_object()) orvex::fuzz::Fail("a read item is not an object");
    }
    (void)orvex::useritems::ParseColor(std::string(text), engine::Color(1, 1, 1, 1));

    orvex::CustomPlaylist playlists;
    if (orvex::CustomPlaylist::TryParsinFromString("/FuzzItems", "playlist", playlists))
        (void)playlists.SerializeToJSON("/FuzzItems", "playlist");
    orvex::CustomProfilesList profiles;
    if (orvex::CustomProfilesList::TryParsinFromString("/FuzzItems", "profile", profiles))
        (void)profiles.SerializeToJSON("/FuzzItems", "profile");
    // Refused texts append to the error log; keep it from growing for hours.
    std::error_code removed;
    std::filesystem::remove(orvex::fuzz::DataFolder() / "ErrorLog.txt", removed);
    return 0;
}
