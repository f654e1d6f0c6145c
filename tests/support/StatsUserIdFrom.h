#pragma once

#include "state/CurrentSongState.h"
#include "state/StatsUserId.h"

#include <functional>
#include <string>
#include <utility>

namespace orvex::testing {

// Stands in for the statistics user id with what `id` gives, from Use on
// until this is destroyed.
class StatsUserIdFrom : public StatsUserId {
public:
    explicit StatsUserIdFrom(std::function<std::string()> id) : m_id(std::move(id)) {}
    StatsUserIdFrom(const StatsUserIdFrom&) = delete;
    StatsUserIdFrom& operator=(const StatsUserIdFrom&) = delete;
    ~StatsUserIdFrom() override
    {
        if (CurrentSongState::userId == this) CurrentSongState::userId = nullptr;
    }

    void Use() { CurrentSongState::userId = this; }
    std::string UserId() override { return m_id(); }

private:
    std::function<std::string()> m_id;
};

}  // namespace orvex::testing
