/*
 * Exercises the stage catalogue a StagesProvider builds from the defaults held by its scene object
 * plus a list of custom stages. InitStagesProvider turns both into three model lists, for plain,
 * spin and spiral play, and into parallel lists of item objects, so that one index serves a model
 * and its item. The fixture wakes a provider before each test, and the tests then build, clear,
 * search or step it. Waking can itself start a build once the song library has loaded, so the
 * order of filling, building and activating matters. The mode in play is static state in
 * Game_InfoProvider, not part of the provider.
 */
#include "stages/StagesProvider.h"

#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "state/Game_InfoProvider.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using orvex::StageModel;
using orvex::StagesProvider;

// The catalogue as a scene holds it: two built-in stages and a random entry
// per mode, a built-in item per built-in stage under each holder, and a
// random item per mode.
class StagesProviderTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        stages = MakeProvider(true);
    }
    // A provider with the scene values above; left inactive (not yet
    // created) unless `activate`.
    static StagesProvider* MakeProvider(bool activate)
    {
        auto* object = engine::GameObject::Create("[StagesProvider]");
        // Switched off before the component is added, so that waking waits until the defaults,
        // holders and random items below are filled in.
        object->SetActive(false);
        StagesProvider* stages = object->AddComponent<StagesProvider>();
        stages->customStageScene = "00.CustomStage";
        stages->stageItemTemplate = engine::GameObject::CreateTemplate("Item");
        // Binds one mode's members by reference, so the single loop below writes straight into the
        // provider. The loop variable is const, but that does not stop writes through reference
        // members.
        struct Mode {
            std::vector<StageModel>& defaults;
            engine::GameObject*& holder;
            engine::GameObject*& random;
        };
        for (const Mode& mode :
             {Mode{stages->defaultStagesList, stages->stageItemsHolder, stages->randomStageItem},
              Mode{stages->defaultSpinStagesList, stages->spinStageItemsHolder, stages->randomSpinStageItem},
              Mode{stages->defaultSpiralStagesList, stages->spiralStageItemsHolder, stages->randomSpiralStageItem}}) {
            mode.holder = engine::GameObject::CreateChild(object, "Holder");
            for (const char* scene : {"01.Stage", "02.Stage"}) {
                StageModel stage;
                stage.scene = stage.name = scene;
                mode.defaults.push_back(stage);
                engine::GameObject::CreateChild(mode.holder, scene);
            }
            // Last in each default array, with a name but no scene. Custom stages are expected
            // between the built-in ones and this entry.
            StageModel random;
            random.name = "Random";
            mode.defaults.push_back(random);
            // The random item starts under the provider itself, not under the holder. A build
            // moves it to the holder and clearing moves it back.
            mode.random = engine::GameObject::CreateChild(object, "Random");
        }
        if (activate) object->SetActive(true);
        return stages;
    }
    static StageModel Custom(const std::string& name, std::int64_t created, bool spin, bool spiral = false,
                             const std::string& tag = "")
    {
        StageModel stage;
        stage.name = name;
        stage.createdDate = created;
        stage.IsSpingStage = spin;
        stage.IsSpiralStage = spiral;
        stage.ExperienceTag = tag;
        stage.isCustomStage = true;
        // A non-empty bundle path is needed for a custom stage to be listed, so a test that wants
        // one rejected clears it afterwards.
        stage.BundeAssetRoute = "/stages/" + name + ".stagequest";
        return stage;
    }
    static std::vector<std::string> Names(const std::vector<StageModel>& list)
    {
        std::vector<std::string> names;
        for (const auto& stage : list) names.push_back(stage.name);
        return names;
    }
    static std::vector<std::string> ItemNames(const std::vector<engine::GameObject*>& items)
    {
        std::vector<std::string> names;
        for (const auto* item : items) names.push_back(item->name());
        return names;
    }
    StagesProvider* stages = nullptr;
};

TEST_F(StagesProviderTest, WithoutCustomStagesEachListIsItsDefaultArrayInOrder)
{
    EXPECT_EQ(stages->currentStage, -1);
    EXPECT_EQ(stages->currentSpinStage, -1);
    EXPECT_EQ(stages->currentSpiralStage, -1);
    stages->InitStagesProvider({});
    for (const auto* list : {&stages->stagesList, &stages->stagesListSpin, &stages->stagesListSpiral})
        EXPECT_EQ(Names(*list), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_EQ(ItemNames(stages->stagesGOList), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_EQ(stages->randomStageItem->transform()->parent(), stages->stageItemsHolder->transform());
    for (const auto* item : stages->stagesGOListSpiral) EXPECT_FALSE(item->activeSelf());
    // Spiral wins when both flags are set; the spin list is returned when the first flag stands
    // alone.
    EXPECT_EQ(&stages->ActiveStageList(true, true), &stages->stagesListSpiral);
    EXPECT_EQ(&stages->ActiveStageList(true, false), &stages->stagesListSpin);
}

TEST_F(StagesProviderTest, CustomStagesGoBeforeTheRandomEntryByStableDateOrderInTheirModes)
{
    // The plain stages arrive dated 20, 10, 10, 1 and come out 1, 10, 10, 20. Tied B stays ahead
    // of Tied A because it arrived first, which a sort by name would reverse. Both has the spin
    // and spiral flags: it lands in those two lists, at 7 after Spun at 5, and stays out of the
    // plain one.
    stages->InitStagesProvider({Custom("Late", 20, false), Custom("Spun", 5, true), Custom("Tied B", 10, false),
                                Custom("Both", 7, true, true), Custom("Tied A", 10, false), Custom("Early", 1, false)});
    EXPECT_EQ(Names(stages->stagesList),
              (std::vector<std::string>{"01.Stage", "02.Stage", "Early", "Tied B", "Tied A", "Late", "Random"}))
        << "equal dates keep the cached order";
    EXPECT_EQ(Names(stages->stagesListSpin),
              (std::vector<std::string>{"01.Stage", "02.Stage", "Spun", "Both", "Random"}));
    EXPECT_EQ(Names(stages->stagesListSpiral), (std::vector<std::string>{"01.Stage", "02.Stage", "Both", "Random"}));
    EXPECT_EQ(stages->stagesList[2].scene, "00.CustomStage") << "a custom stage plays in the custom stage scene";
    // Items are found by the index of their model, so the sizes must agree: 2 built-in + 4 custom
    // + 1 random = 7 here, and 2 + 1 + 1 = 4 for spiral.
    EXPECT_EQ(stages->stagesGOList.size(), stages->stagesList.size());
    EXPECT_EQ(stages->stagesGOListSpiral.size(), stages->stagesListSpiral.size());
    EXPECT_EQ(stages->stagesGOList.back(), stages->randomStageItem);
}

TEST_F(StagesProviderTest, ACustomStageWithoutABundlePathIsLeftOut)
{
    StageModel pathless = Custom("Pathless", 3, false);
    pathless.BundeAssetRoute.clear();
    stages->InitStagesProvider({pathless, Custom("Kept", 4, false)});
    EXPECT_EQ(Names(stages->stagesList), (std::vector<std::string>{"01.Stage", "02.Stage", "Kept", "Random"}));
}

TEST_F(StagesProviderTest, AFailingCustomStageStopsTheCustomStagesWithOneLogLine)
{
    auto* info = orvex::Game_InfoProvider::Create();
    // Without a template no item can be made for a custom stage, so the first one fails. The
    // built-in and random entries use objects that already exist, and the lists still end with
    // Random.
    stages->stageItemTemplate = nullptr;
    stages->InitStagesProvider({Custom("Mine", 1, false), Custom("Spun", 2, true)});
    EXPECT_EQ(Names(stages->stagesList), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_EQ(Names(stages->stagesListSpin), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_EQ(stages->stagesGOList.size(), 3u);
    std::ifstream in(info->logFilePath());
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    // Two custom stages are passed, so a build that carried on after the first failure would log
    // twice. The second search starts one character past the first hit to catch that.
    const auto first = log.find("Custom Stage Bundle error ");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("Custom Stage Bundle error ", first + 1), std::string::npos) << log;
}

TEST_F(StagesProviderTest, ARebuildAfterClearingEqualsTheFirstBuild)
{
    // Mine reaches the plain list and Both the other two, so each of the three lists has a custom
    // stage to lose and regain.
    const std::vector<StageModel> custom = {Custom("Mine", 1, false), Custom("Both", 2, true, true)};
    stages->InitStagesProvider(custom);
    const auto lists =
        std::vector{Names(stages->stagesList), Names(stages->stagesListSpin), Names(stages->stagesListSpiral)};
    const auto items = std::vector{ItemNames(stages->stagesGOList), ItemNames(stages->stagesGOListSpin),
                                   ItemNames(stages->stagesGOListSpiral)};
    // A handle can still be compared with null after its object is destroyed, which a raw pointer
    // does not allow. Index 2 is Mine, the first entry after the two built-in stages.
    engine::Handle<engine::GameObject> customItem = stages->stagesGOList[2];
    // Raised by hand, so that the check below proves that clearing lowers it.
    stages->stagesListInited = true;

    stages->ClearStagesList();
    EXPECT_FALSE(stages->stagesListInited);
    EXPECT_TRUE(stages->stagesList.empty());
    EXPECT_TRUE(stages->stagesGOListSpin.empty());
    EXPECT_EQ(stages->randomStageItem->transform()->parent(), stages->transform());
    // A whole frame passes before the handle is read, so the check holds whether the item is
    // destroyed at once or at the end of the frame.
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(customItem == nullptr) << "the custom stage's item is gone";

    stages->InitStagesProvider(custom);
    EXPECT_EQ((std::vector{Names(stages->stagesList), Names(stages->stagesListSpin), Names(stages->stagesListSpiral)}),
              lists);
    EXPECT_EQ((std::vector{ItemNames(stages->stagesGOList), ItemNames(stages->stagesGOListSpin),
                           ItemNames(stages->stagesGOListSpiral)}),
              items);
    EXPECT_EQ(stages->stageItemsHolder->transform()->childCount(), stages->stagesList.size()) << "no duplicate items";
    EXPECT_EQ(stages->stagesGOListSpin.back(), stages->randomSpinStageItem);
}

TEST_F(StagesProviderTest, ExperienceLookUpsIgnoreCaseAndAnEmptyTagFindsNothing)
{
    stages->InitStagesProvider(
        {Custom("Glow", 1, false, false, "Experience-Glow"), Custom("Spin Glow", 1, true, false, "Experience-Spin")});
    EXPECT_EQ(stages->GetExperienceStageModelBySongTag("experience-GLOW").name, "Glow");
    // Glow follows the two built-in stages, hence 2. The index search covers the spin list too,
    // and the number alone does not tell which list it belongs to.
    EXPECT_EQ(stages->GetExperienceStageBySongTag("EXPERIENCE-glow"), 2);
    EXPECT_EQ(stages->GetExperienceStageBySongTag("experience-spin"), 2) << "the index in the spin list";
    // The built-in stages here are given no tag, so a plain comparison could match an empty tag to
    // the first of them. The look-up has to turn it away before comparing.
    EXPECT_TRUE(stages->GetExperienceStageModelBySongTag("").name.empty());
    EXPECT_EQ(stages->GetExperienceStageBySongTag(""), -1);
    EXPECT_TRUE(stages->GetExperienceStageModelBySongTag("experience-none").name.empty());
    EXPECT_EQ(stages->GetExperienceStageBySongTag("experience-none"), -1);
}

TEST_F(StagesProviderTest, TurningTheListOffHidesEveryItem)
{
    stages->InitStagesProvider({Custom("Mine", 1, false)});
    stages->stagesGOList[0]->SetActive(true);
    stages->stagesGOListSpin[1]->SetActive(true);
    stages->TurnStagesListOff();
    EXPECT_FALSE(stages->stagesGOList[0]->activeSelf());
    EXPECT_FALSE(stages->stagesGOListSpin[1]->activeSelf());
}

TEST_F(StagesProviderTest, WhileTheStagePanelShowsOnlyTheHolderOfTheModeInPlayIsShown)
{
    orvex::Game_InfoProvider::Create();
    bool panelShown = false;
    // The callback captures panelShown by reference, so changing the local is seen by the provider
    // on its next frame.
    stages->stageSelectionPanelShown = [&] { return panelShown; };
    const auto shown = [&] {
        return std::vector<bool>{stages->stageItemsHolder->activeSelf(), stages->spinStageItemsHolder->activeSelf(),
                                 stages->spiralStageItemsHolder->activeSelf()};
    };
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true})) << "left alone while another panel shows";
    panelShown = true;
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    orvex::Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::QUARTER);
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // Rotation goes back to NONE first, so that the spiral setting alone accounts for the third
    // holder being shown.
    orvex::Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::NONE);
    orvex::Game_InfoProvider::SetCurrentSpiralIntensity(orvex::SpiralIntensity::Wild);
    ASSERT_TRUE(StagesProvider::IsSpiralMode());
    engine::Runtime::Step(1.0 / 72.0);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

}  // namespace

// The menu room makes its catalogue as it wakes once the library has loaded;
// one that a build already made whole is kept, since a second build would add
// every custom stage's item under its holder again.
TEST_F(StagesProviderTest, CreatedAfterTheLibraryLoadedItBuildsUnlessAllThreeListsAreMade)
{
    // An empty song library, loaded: the library waits for the chart reader.
    engine::GameObject::Create("[Serializer]")->AddComponent<orvex::Serializer>();
    engine::Runtime::Step(1.0 / 72.0);
    auto* libraryObject = engine::GameObject::Create("[OrvexsFinder]");
    // Kept inactive so that both flags are in place before the finder wakes. The load is then
    // requested explicitly, and it advances with the frames stepped below instead of a thread's
    // timing.
    libraryObject->SetActive(false);
    auto* library = libraryObject->AddComponent<orvex::OrvexsFinder>();
    library->GetFilesOnStart = false;
    library->UseThreadForTrackLoad = false;
    libraryObject->SetActive(true);
    orvex::OrvexsFinder::UpdateOrvexsLists(false);
    // Bounded at 100 frames, so a library that does not finish loading fails at the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 100 && !orvex::OrvexsFinder::FilesLoaded(); ++i) engine::Runtime::Step(1.0 / 72.0);
    ASSERT_TRUE(orvex::OrvexsFinder::FilesLoaded());

    StagesProvider* fresh = MakeProvider(false);
    // No frame is stepped between this and the checks, so the lists have to be made during
    // activation itself.
    fresh->gameObject()->SetActive(true);
    EXPECT_TRUE(fresh->stagesListInited);
    for (const auto* list : {&fresh->stagesList, &fresh->stagesListSpin, &fresh->stagesListSpiral})
        EXPECT_EQ(Names(*list), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));
    EXPECT_EQ(ItemNames(fresh->stagesGOListSpiral), (std::vector<std::string>{"01.Stage", "02.Stage", "Random"}));

    StagesProvider* made = MakeProvider(false);
    // Built while still inactive, so the three lists are already filled when the provider wakes.
    // Mine marks the build that has to survive.
    made->InitStagesProvider({Custom("Mine", 1, false)});
    made->gameObject()->SetActive(true);
    EXPECT_TRUE(made->stagesListInited);
    EXPECT_EQ(Names(made->stagesList), (std::vector<std::string>{"01.Stage", "02.Stage", "Mine", "Random"}));
    EXPECT_EQ(made->stageItemsHolder->transform()->childCount(), 4u) << "one item per entry, none made twice";
    orvex::Serializer::ResetStatics();
}
