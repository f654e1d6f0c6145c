#pragma once

#include <string>

namespace orvex {

// The user part of the song statistics key, and of the upload log's line
// (Game_InfoProvider::userId). LocalStatsUser (notes) answers as this once
// the runner installs it at start-up; without one the part is empty. Main
// thread only: the answer may read and keep a file's id.
class StatsUserId {
public:
    virtual ~StatsUserId() = default;
    virtual std::string UserId() = 0;
};

}  // namespace orvex
