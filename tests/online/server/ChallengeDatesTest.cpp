/*
 * Checks how end dates become epoch seconds and how they order the finished list, calling two
 * static functions directly without a fixture.
 */
#include "online/server/OrvexChallenge.h"

#include <gtest/gtest.h>

namespace {

using orvex::OrvexChallenge;
using orvex::OrvexChallenges;

TEST(ChallengeDates, ServerDatesReadAndEverythingElseDoesNot)
{
    EXPECT_EQ(OrvexChallenges::ParseDate("1970-01-02"), 86400);
    // 20513 days of 86400 seconds plus 37230 for 10:20:30; the half second is dropped.
    EXPECT_EQ(OrvexChallenges::ParseDate("2026-03-01T10:20:30.500Z"), 1772360430);
    for (const char* bad : {"", "soon", "2026-02-30", "2026-3-01", "2026-03-01 10:20", "2026-03-01T25:00:00"})
        EXPECT_FALSE(OrvexChallenges::ParseDate(bad)) << bad;
}

TEST(ChallengeDates, TheFinishedListIsNewestFirstWithUnreadableDatesLast)
{
    std::vector<OrvexChallenge> list(5);
    const char* dates[] = {"garbage", "2026-01-02", "", "2026-03-01T00:00:00Z", "2025-12-31"};
    for (int i = 0; i < 5; ++i) {
        list[i].Id = i;
        list[i].EndDate = dates[i];
    }
    OrvexChallenges::SortFinished(list);
    std::vector<int> ids;
    for (const auto& c : list) ids.push_back(c.Id);
    // The two unreadable dates, 0 and 2, keep their input order behind the dated ones.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 4, 0, 2}));
}

}  // namespace
