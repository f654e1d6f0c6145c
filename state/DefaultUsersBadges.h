#pragma once

#include <string>

namespace orvex {

// A built-in special user (staff, mapper, bot, modder…) whose rows on the
// boards carry a badge: matched by lower-case user name or by user id, on a
// platform.
struct DefaultUsersBadges {
    std::string userName;
    int platform = 0;
    int userType = 0;
    std::string userID = "-1";

    DefaultUsersBadges() = default;
    DefaultUsersBadges(std::string name, int platform_, int type, const std::string& id = {})
        : userName(std::move(name)),
          platform(platform_),
          userType(type),
          userID(id.empty() ? "-1" : id)
    {
    }
};

}  // namespace orvex
