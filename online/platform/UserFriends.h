#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "state/OrvexFriendInfo.h"

namespace orvex {

// The user's platform friends by user id, made on first use.
struct UserFriends {
    std::optional<std::map<std::string, OrvexFriendInfo>> Friends;

    // A known id is left as it is.
    void AddFriend(const OrvexFriendInfo& info)
    {
        if (!Friends) Friends.emplace();
        Friends->emplace(info.ID, info);
    }
    // The ids, in id order; empty before any friend was added.
    std::vector<std::string> ToList() const
    {
        std::vector<std::string> ids;
        if (Friends)
            for (const auto& [id, info] : *Friends) ids.push_back(id);
        return ids;
    }
    // The records, in id order.
    std::vector<OrvexFriendInfo> ToFriendsList() const
    {
        std::vector<OrvexFriendInfo> out;
        if (Friends)
            for (const auto& [id, info] : *Friends) out.push_back(info);
        return out;
    }
    // A known friend's room: its player counts and room information.
    void UpdateFriendInfo(const OrvexFriendInfo& info, int playerCount, int maxPlayers)
    {
        if (!Friends) return;
        auto it = Friends->find(info.ID);
        if (it == Friends->end()) return;
        it->second.PlayerCount = playerCount;
        it->second.MaxPlayers = maxPlayers;
        it->second.MultiplayerInfo = info.MultiplayerInfo;
    }
    // An empty record for an unknown id.
    OrvexFriendInfo GetFriend(const std::string& id) const
    {
        if (Friends)
            if (auto it = Friends->find(id); it != Friends->end()) return it->second;
        return {};
    }
};

}  // namespace orvex
