#pragma once

#include <string>

namespace orvex {

// The local user's id and display name, for rooms, leaderboards, uploads and
// statistics. Both come from the platform layer once it has started.
//
// Before the platform knows its user there is no real id: the answer is a
// fallback number (0 to 99999, the same text on every call until the engine
// resets) that is not cached, so once the platform is initialised its own id
// is returned and kept for the rest of the process. A room keeps the id it
// joined with; a changed id takes effect at the next connection.
class UserManager {
public:
    static std::string GetUserID();
    // The platform's user name; "Player " + GetUserID() before it is known
    // (not cached either).
    static std::string GetUserName();

    // Forgets the cached id, name and fallback (the engine reset does it too).
    static void Reset();

private:
    static inline std::string _userID;
    static inline std::string _userName;
    static inline std::string _fallbackID;
};

}  // namespace orvex
