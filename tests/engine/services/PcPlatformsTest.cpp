/*
 * Runs ViveportPlatform against scripted service codes. Init and IsUserStatsReady only queue an
 * answer, DispatchCallbacks delivers it, and the user id stays empty until a successful
 * initialisation has been delivered. Separate platform objects cover success, a failing code, a
 * service that does not answer and an empty app id.
 */
#include "engine/services/PcPlatforms.h"

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ViveportPlatform;

TEST(ViveportPlatform, AnswersItsScriptedCodesAtTheNextDispatchAndTheUserOnlyAfterItsService)
{
    ViveportPlatform vive;
    vive.script().userStatsResult = 0;
    std::vector<int> answers;
    vive.Init("app-1", [&](int r) { answers.push_back(r); });
    vive.IsUserStatsReady([&](int r) { answers.push_back(r); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    EXPECT_EQ(vive.GetUserId(), "");
    vive.DispatchCallbacks();
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
    EXPECT_EQ(vive.GetUserId(), "vive-1001");
    EXPECT_EQ(vive.GetUserName(), "vive_player");

    vive.Shutdown({});
    EXPECT_FALSE(vive.isInitialized());
    EXPECT_EQ(vive.GetUserId(), "");
    EXPECT_EQ(vive.shutdownCount(), 1);

    // A failed initialisation leaves the statistics service unready.
    ViveportPlatform failing;
    failing.script().initResult = 7;
    answers.clear();
    failing.Init("app-1", [&](int r) { answers.push_back(r); });
    failing.IsUserStatsReady([&](int r) { answers.push_back(r); });
    failing.DispatchCallbacks();
    // 7 is the scripted code passed through unchanged; -1 answers the statistics request because
    // initialisation did not succeed.
    EXPECT_EQ(answers, (std::vector<int>{7, -1}));

    // No app id, or a stuck service.
    ViveportPlatform stuck;
    stuck.script().answerInit = false;
    answers.clear();
    stuck.Init("app-1", [&](int r) { answers.push_back(r); });
    stuck.DispatchCallbacks();
    EXPECT_TRUE(answers.empty());
    ViveportPlatform noId;
    noId.Init("", [&](int r) { answers.push_back(r); });
    noId.DispatchCallbacks();
    // The stuck platform added nothing to answers, so the single -1 comes from noId.
    EXPECT_EQ(answers, std::vector<int>{-1});
    EXPECT_FALSE(engine::SteamClient::IsInitialized());
}

}  // namespace
