/*
 * Checks which id and name a user is known by before and after the platform starts. Until then a
 * numeric fallback is answered; afterwards the platform's id is taken on first request and kept.
 * PlatformStatus and UserManager hold static state, so the fixture resets both around each test.
 */
#include "state/UserManager.h"

#include "engine/core/Runtime.h"
#include "state/PlatformStatus.h"

#include <gtest/gtest.h>

namespace {

using orvex::PlatformStatus;
using orvex::UserManager;

class UserManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        PlatformStatus::ResetStatics();
        UserManager::Reset();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(UserManagerTest, BeforeThePlatformStartsOneFallbackIsAnsweredAndThenThePlatformsIdIsKept)
{
    const std::string fallback = UserManager::GetUserID();
    const int n = std::stoi(fallback);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 99999);
    // The round trip rules out padding and stray characters: "00042" would come back as "42" and
    // fail.
    EXPECT_EQ(fallback, std::to_string(n));
    EXPECT_EQ(UserManager::GetUserID(), fallback) << "the same text on every call";
    EXPECT_EQ(UserManager::GetUserName(), "Player " + fallback);

    // The platform starts: its id now, not the fallback, and kept.
    PlatformStatus::SetMyID(18446744073709551615ull);
    PlatformStatus::SetMyUserName("lantern");
    PlatformStatus::SetInitialized(true);
    // This is the largest unsigned 64-bit value; a signed conversion on the way would print -1.
    EXPECT_EQ(UserManager::GetUserID(), "18446744073709551615");
    EXPECT_EQ(UserManager::GetUserName(), "lantern");
    PlatformStatus::SetMyID(7);
    PlatformStatus::SetMyUserName("other");
    EXPECT_EQ(UserManager::GetUserID(), "18446744073709551615");
    EXPECT_EQ(UserManager::GetUserName(), "lantern");
}

TEST_F(UserManagerTest, EachPlatformGivesItsOwnId)
{
    using VR = PlatformStatus::VRPlatform;
    using Board = PlatformStatus::LeaderboardPlatform;
    const struct {
        VR vr;
        Board board;
        const char* id;
    } cases[] = {{VR::STEAM, Board::VIVEPORT, "vive-9"},
                 {VR::STEAM, Board::SPRINGBOARD, "-42"},
                 {VR::PLAYSTATION, Board::PLAYSTATION, "ps-3"},
                 {VR::OCULUS, Board::OCULUS, "1001"},
                 {VR::NONE, Board::OCULUS, "1001"}};
    for (const auto& c : cases) {
        // Without this reset the id kept from the previous case would be answered again.
        UserManager::Reset();
        PlatformStatus::SetInitialized(true);
        PlatformStatus::SetCurrentVRPlatform(c.vr);
        PlatformStatus::SetCurrentBoardPlatform(c.board);
        // Every id is set in every case, so only the pair of platforms decides which one comes
        // back. The two STEAM rows differ by board alone.
        PlatformStatus::SetMyViveportID("vive-9");
        PlatformStatus::SetMySpringID(-42);
        PlatformStatus::SetMyPSVRID("ps-3");
        PlatformStatus::SetMyID(1001);
        EXPECT_EQ(UserManager::GetUserID(), c.id) << static_cast<int>(c.vr) << "/" << static_cast<int>(c.board);
    }
}

}  // namespace
