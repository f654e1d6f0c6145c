/*
 * Checks how many rows a wall screen draws when its leaderboard interface reports an update. The
 * fixture wires a screen to an interface, a container and a row template, and the test calls
 * OnLeaderboardUpdate directly in place of a real answer. Whether rows appear depends on the
 * static PlatformStatus and on the container being active.
 */
#include "online/views/Room_TVScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "online/views/Util_RankItem.h"
#include "state/PlatformStatus.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::PlatformStatus;

class RoomTVScreenTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The platform state is static and outlives a test, so it is reset both here and in
        // TearDown.
        PlatformStatus::ResetStatics();
        board = engine::GameObject::Create("[Leaderboards]")->AddComponent<orvex::Util_LeaderboardInterface>();
        tv = engine::GameObject::Create("[TV]")->AddComponent<orvex::Room_TVScreen>();
        tv->m_leaderBoardInterface = board;
        tv->m_ranksContainer = engine::GameObject::Create("[Ranks]");
        tv->m_rankEntriesParent = engine::GameObject::CreateChild(tv->m_ranksContainer, "[Entries]");
        tv->m_rankEntryPrefab = engine::GameObject::CreateTemplate("Rank");
        // The template's row gets none of its text, badge or icon slots from this fixture.
        tv->m_rankEntryPrefab->AddComponent<orvex::Util_RankItem>();
        // The references are all set before this step, so the screen's first frame finds them.
        engine::Runtime::Step(0.02);
    }
    void TearDown() override
    {
        PlatformStatus::ResetStatics();
        GameTest::TearDown();
    }
    // Counting has a side effect: it advances the engine by one frame.
    std::size_t Rows() const
    {
        engine::Runtime::Step(0.02);  // destroyed rows go at the end of the frame
        return tv->m_rankEntriesParent->transform()->childCount();
    }
    orvex::Util_LeaderboardInterface* board = nullptr;
    orvex::Room_TVScreen* tv = nullptr;
};

TEST_F(RoomTVScreenTest, WithoutABoardTheScreenShowsOneEmptyRowWhateverTheAnswers)
{
    board->OnLeaderboardUpdate();
    EXPECT_EQ(Rows(), 0u) << "nothing while the platform starts";

    PlatformStatus::SetCurrentState(PlatformStatus::State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
    board->OnLeaderboardUpdate();
    // The second update replaces the first one's row instead of adding another, hence one row and
    // one entry after two calls.
    board->OnLeaderboardUpdate();
    EXPECT_EQ(Rows(), 1u);
    EXPECT_EQ(tv->lastEntries.size(), 1u);

    tv->m_ranksContainer->SetActive(false);
    board->OnLeaderboardUpdate();
    tv->m_ranksContainer->SetActive(true);
    EXPECT_EQ(Rows(), 1u) << "a hidden screen ignores the answer";
}

}  // namespace
