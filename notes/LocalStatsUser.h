#pragma once

#include <functional>
#include <string>

namespace orvex {

// The user part of the song statistics key. The platform user id serves when
// there is one; without a platform a process would otherwise make up a new
// random id each run and file every offline play where no later start finds
// it. So the statistics key falls back to one local id, made once and kept
// with the user's records in "statsuser.bin". Only the statistics use it;
// rooms and peers keep the platform id.
class LocalStatsUser {
public:
    static constexpr const char* FILE_NAME = "statsuser.bin";

    // The id stored in `folder`, made (32 lower-case hex digits) and written
    // on first use. A file that cannot be read or holds no id is replaced.
    static std::string Id(const std::string& folder);
    // Makes the statistics key use `platformId` when it gives a non-empty id,
    // else the local id of the info provider's record folder.
    static void Install(std::function<std::string()> platformId);
    // Whether the statistics key's id source of Install is in place.
    static bool Installed();
};

}  // namespace orvex
