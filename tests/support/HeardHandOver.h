#pragma once

#include "charts/SessionPlayState.h"

#include <functional>
#include <utility>

namespace orvex::testing {

// Stands in for the current song's hand-over: from Listen on, each record
// handed over for play goes to `heard` instead, until this is destroyed or
// SessionPlayState::Reset (also run by the engine reset) unlinks it.
class HeardHandOver : public TrackHandOver {
public:
    HeardHandOver() = default;
    HeardHandOver(const HeardHandOver&) = delete;
    HeardHandOver& operator=(const HeardHandOver&) = delete;
    ~HeardHandOver() override
    {
        if (SessionPlayState::handOver == this) SessionPlayState::handOver = nullptr;
    }

    void Listen(std::function<void(Game_Track&)> heard)
    {
        m_heard = std::move(heard);
        SessionPlayState::handOver = this;
    }
    void HandOver(Game_Track& track) override
    {
        if (m_heard) m_heard(track);
    }

private:
    std::function<void(Game_Track&)> m_heard;
};

}  // namespace orvex::testing
