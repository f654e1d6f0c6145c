#include "stages/StagesProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::StageModel;
using orvex::StagesProvider;

class StagesProviderTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        stages = engine::GameObject::Create("[StagesProvider]")->AddComponent<StagesProvider>();
        stages->builtInStageScenes = {"01.Stage", "02.Stage"};
        stages->customStageScene = "01.Stage";
    }
    static StageModel Custom(const std::string& name, std::int64_t created, bool spin, const std::string& tag = "")
    {
        StageModel stage;
        stage.name = name;
        stage.createdDate = created;
        stage.IsSpingStage = spin;
        stage.ExperienceTag = tag;
        return stage;
    }
    static std::vector<std::string> Names(const std::vector<StageModel>& list)
    {
        std::vector<std::string> names;
        for (const auto& stage : list) names.push_back(stage.name);
        return names;
    }
    StagesProvider* stages = nullptr;
};

TEST_F(StagesProviderTest, ListsEndWithTheRandomEntryAndStartUnchosen)
{
    EXPECT_EQ(stages->currentStage, -1);
    EXPECT_EQ(stages->currentSpinStage, -1);
    EXPECT_EQ(stages->currentSpiralStage, -1);
    stages->InitStagesProvider({Custom("Late", 20, false), Custom("Spun", 5, true), Custom("Early", 10, false, "Experience-Glow")});
    EXPECT_EQ(Names(stages->stagesList), (std::vector<std::string>{"01.Stage", "02.Stage", "Early", "Late", "Random"}));
    EXPECT_EQ(Names(stages->stagesListSpin), (std::vector<std::string>{"01.Stage", "02.Stage", "Spun", "Random"}));
    EXPECT_EQ(Names(stages->stagesListSpiral), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_TRUE(stages->stagesList.back().IsRandom);
    EXPECT_EQ(stages->stagesList[2].scene, "01.Stage") << "a custom stage plays in the custom stage scene";
    EXPECT_EQ(stages->stagesGOList.size(), stages->stagesList.size());
    EXPECT_EQ(&stages->ActiveStageList(true, true), &stages->stagesListSpiral);
    EXPECT_EQ(&stages->ActiveStageList(true, false), &stages->stagesListSpin);

    EXPECT_EQ(stages->GetExperienceStageModelBySongTag("experience-glow").name, "Early");
    EXPECT_TRUE(stages->GetExperienceStageModelBySongTag("").name.empty());
    EXPECT_TRUE(stages->GetExperienceStageModelBySongTag("experience-none").name.empty());
}

TEST_F(StagesProviderTest, ClearingKeepsTheRandomEntriesAndDropsCustomObjects)
{
    stages->InitStagesProvider({Custom("Mine", 1, false)});
    engine::GameObject* random = stages->stagesGOList.back();
    engine::Handle<engine::GameObject> custom = stages->stagesGOList[2];
    stages->stagesGOList[0]->SetActive(true);
    stages->TurnStagesListOff();
    EXPECT_FALSE(stages->stagesGOList[0]->activeSelf());

    stages->ClearStagesList();
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(stages->stagesList.empty());
    EXPECT_TRUE(stages->stagesGOListSpin.empty());
    EXPECT_FALSE(stages->listsBuilt);
    EXPECT_EQ(random->transform()->parent(), stages->transform());
    EXPECT_TRUE(custom == nullptr);
}

}  // namespace
