/*
 * Supplies the user id for the statistics key. Install hooks a single long-lived source into
 * CurrentSongState; each UserId call asks the platform first and otherwise falls back to the id
 * that LocalStatsUser::Id reads from, or creates in, the record folder.
 */
#include "notes/LocalStatsUser.h"

#include "engine/core/CensusEntry.h"
#include "engine/util/Files.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "state/StatsUserId.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

namespace orvex {

namespace {
// Accepts just the form NewId writes: 32 hex digits, with upper case refused.
bool IsId(const std::string& text)
{
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Set by Install: the key's id source is then the one it put in place.
bool s_installed = false;

// What Install puts in place: the platform's id when it gives one, else the
// local id of the info provider's record folder, read once per install.
class InstalledStatsUser final : public StatsUserId {
public:
    std::function<std::string()> platformId;
    std::string cached;

    std::string UserId() override
    {
        // Asked on every call and not cached, so a platform id that turns up later takes over from
        // the local one.
        if (platformId) {
            std::string id = platformId();
            if (!id.empty()) return id;
        }
        // Until the info provider exists the cache stays empty and so does the result; a later
        // call tries again.
        if (cached.empty() && InfoProviderStatics::s_instance)
            cached = LocalStatsUser::Id(InfoProviderRecords::Current()->recordFolder());
        return cached;
    }
};

InstalledStatsUser& TheInstalledStatsUser()
{
    // A function static, so the pointer Install hands to CurrentSongState stays valid after
    // Install returns.
    static InstalledStatsUser source;
    return source;
}

std::string NewId()
{
    std::random_device device;
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += digits[device() % 16];
    return id;
}
}  // namespace

std::string LocalStatsUser::Id(const std::string& folder)
{
    const std::filesystem::path file = std::filesystem::path(folder) / FILE_NAME;
    auto text = engine::files::readText(file);
    if (text.ok()) {
        std::string id = *text;
        // Whitespace is dropped before the check, so a trailing line break does not cost the user
        // the stored id.
        id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); }), id.end());
        if (IsId(id)) return id;
    }
    std::string id = NewId();
    engine::files::createFolders(folder);
    engine::files::writeAtomic(file, id);
    return id;
}

void LocalStatsUser::Install(std::function<std::string()> platformId)
{
    InstalledStatsUser& source = TheInstalledStatsUser();
    source.platformId = std::move(platformId);
    // Forces the next fallback to read the record folder again, which may have changed since the
    // last install.
    source.cached.clear();
    CurrentSongState::userId = &source;
    s_installed = true;
}

bool LocalStatsUser::Installed() { return s_installed && CurrentSongState::userId != nullptr; }

}  // namespace orvex

ENGINE_HOOK("LocalStatsUser::Install", orvex::LocalStatsUser::Installed());
