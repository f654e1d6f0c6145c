/*
 * Checks which analytics events a scene name or a direct call produces, by reading back what the
 * engine's sink recorded. Static fields and the provider instance decide the modes and the custom
 * stage's name, so a test sets them before it sends. The helper also remembers the last main scene
 * and does not report it twice in a row, which makes the order of calls matter.
 */
#include "online/platform/AnalyticsHelper.h"

#include "engine/services/Analytics.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::Data::Analytics::AnalyticsHelper;

class AnalyticsHelperTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // The custom stage's bundle path lives on the provider instance, so one has to exist
        // before a test runs.
        CreateProvider();
    }

    // Each event as "name{key=value,...}", values as text.
    static std::vector<std::string> Sent()
    {
        // Events and their values keep the order in which they were sent, so comparing the lists
        // checks the order too.
        std::vector<std::string> out;
        for (const engine::AnalyticsEvent& e : engine::Analytics::Instance().events()) {
            std::string line = e.name + "{";
            for (std::size_t i = 0; i < e.values.size(); ++i) {
                if (i) line += ",";
                line += e.values[i].first + "=";
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        // Text cannot go through std::to_string, and a bool has to be caught
                        // before it, as it would come out as 1 or 0.
                        if constexpr (std::is_same_v<V, std::string>)
                            line += v;
                        else if constexpr (std::is_same_v<V, bool>)
                            line += v ? "true" : "false";
                        else
                            line += std::to_string(v);
                    },
                    e.values[i].second.value());
            }
            out.push_back(line + "}");
        }
        return out;
    }
};

TEST_F(AnalyticsHelperTest, EverySceneOfTheTableSendsItsEvent)
{
    struct Case {
        const char* scene;
        std::vector<std::string> events;
    };
    // Several scene names may share one event, as SongSelection and 1.Room do. A name outside the
    // table, such as 12.Stage, is sent as unknown with its raw name, and an empty one sends
    // nothing. The mode flags come from the play and not from the scene, so even the spiral stage
    // reports SpiralMode=false here. The custom stage ends in " - " because no bundle path is set.
    const Case cases[] = {
        {"SongSelection", {"selected_main_scene{main_scene=The Pit}"}},
        {"1.Room", {"selected_main_scene{main_scene=The Pit}"}},
        {"01.The Room", {"selected_main_scene{main_scene=The Room}"}},
        {"02.The Void", {"selected_main_scene{main_scene=The Void}"}},
        {"03.Roof Top", {"selected_main_scene{main_scene=Roof Top}"}},
        {"04.The Planet", {"selected_main_scene{main_scene=The Planet}"}},
        {"01.Stage", {"selected_game_scene{name=Amber Horizon,SpinMode=false,SpiralMode=false}"}},
        {"02.Stage", {"selected_game_scene{name=Drowned Avenue,SpinMode=false,SpiralMode=false}"}},
        {"03.Stage", {"selected_game_scene{name=Orvex Harbor,SpinMode=false,SpiralMode=false}"}},
        {"04.Stage", {"selected_game_scene{name=Obsidian Door,SpinMode=false,SpiralMode=false}"}},
        {"05.Stage", {"selected_game_scene{name=Static Bloom,SpinMode=false,SpiralMode=false}"}},
        {"06.Stage", {"selected_game_scene{name=Neon Meridian,SpinMode=false,SpiralMode=false}"}},
        {"07.Stage", {"selected_game_scene{name=Andromeda,SpinMode=false,SpiralMode=false}"}},
        {"08.Stage", {"selected_game_scene{name=The Monolith,SpinMode=false,SpiralMode=false}"}},
        {"09.Stage", {"selected_game_scene{name=Abstract,SpinMode=false,SpiralMode=false}"}},
        {"10.Stage", {"selected_game_scene{name=Rise of the Golden Phoenix,SpinMode=false,SpiralMode=false}"}},
        {"11.Stage", {"selected_game_scene{name=Dystopia,SpinMode=false,SpiralMode=false}"}},
        {"13.Stage", {"selected_game_scene{name=Cyclone (Static),SpinMode=false,SpiralMode=false}"}},
        {"01.Static Stage", {"selected_game_scene{name=Spin City,SpinMode=false,SpiralMode=false}"}},
        {"02.Static Stage", {"selected_game_scene{name=Eclipse,SpinMode=false,SpiralMode=false}"}},
        {"01.Spiral Stage", {"selected_game_scene{name=Cyclone (Spiral),SpinMode=false,SpiralMode=false}"}},
        {"CustomStages", {"selected_game_scene{name=Custom Stage - ,SpinMode=false,SpiralMode=false}"}},
        {"3.GameEnd", {"score_summary_scene_loaded{name=Score Summary}"}},
        {"experience scene", {"selected_experience{experience=Algorithm}"}},
        {"12.Stage", {"unknow_scene{name=12.Stage}"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        engine::Analytics::Instance().Clear();
        // The remembered main scene outlives a call; resetting it makes each row behave like a
        // first load.
        AnalyticsHelper::ResetStatics();
        AnalyticsHelper::SendSceneAnalytics(c.scene);
        EXPECT_EQ(Sent(), c.events) << c.scene;
    }
}

TEST_F(AnalyticsHelperTest, TutorialStageSendsTheTutorialFirstWithTheModesOfThePlay)
{
    // These are statics that the helper reads while sending, so they come before the call. HALF
    // turns up as SpinMode=true with SpiralMode=false.
    Game_InfoProvider::TutorialMode = true;
    Game_InfoProvider::TutorialType = Game_InfoProvider::TType::Force;
    Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::HALF);
    AnalyticsHelper::SendSceneAnalytics("07.Stage");
    // One scene load sends two events, and their order is part of the check.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"tutorial_selected{name=Tutorial,type=Force}",
                                                "selected_game_scene{name=Andromeda,SpinMode=true,SpiralMode=false}"}));
}

TEST_F(AnalyticsHelperTest, CustomExperienceStageReportsTheExperienceAndTheStageByItsBundle)
{
    Game_InfoProvider::s_instance->CustomStageBundlePath = "stages/Lagoon";
    // This flag adds the experience event ahead of the stage event; the bundle path ends up in
    // both names.
    Game_InfoProvider::LastStageExperienceOnPlay = true;
    AnalyticsHelper::SendSceneAnalytics("00.CustomStage");
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "selected_experience{experience=Custom Experience - stages/Lagoon}",
                          "selected_game_scene{name=Custom Stage - stages/Lagoon,SpinMode=false,SpiralMode=false}"}));
}

TEST_F(AnalyticsHelperTest, MainSceneIsReportedOnceUntilAnotherMenuLoads)
{
    // The first SongSelection is sent. 01.Stage is no main scene and leaves the memory alone, so
    // the second is held back. The Room is sent and replaces the memory, so the third
    // SongSelection counts again: three events in all.
    for (const char* scene : {"SongSelection", "01.Stage", "SongSelection", "01.The Room", "SongSelection"})
        AnalyticsHelper::SendSceneAnalytics(scene);
    EXPECT_EQ(engine::Analytics::Instance().EventsNamed("selected_main_scene").size(), 3u);
    // The memory holds the scene's own name, not the "The Pit" that is reported for it.
    EXPECT_EQ(AnalyticsHelper::currentMainSceneLoaded, "SongSelection");
}

TEST_F(AnalyticsHelperTest, FailingSinkIsLoggedAndTheCallerGoesOn)
{
    engine::Analytics::Instance().SetFailure("service down");
    // Two entry points are tried while the sink fails. The test reaches the lines below only if
    // neither lets the failure out to its caller.
    AnalyticsHelper::SendCustomAnalyticsEvent("selected_difficulty", {{"difficulty", "Hard"}});
    orvex::SendAnalyticsEvent("song_selected");
    engine::Analytics::Instance().SetFailure("");
    AnalyticsHelper::SendCustomAnalyticsEvent("selected_difficulty", {{"difficulty", "Easy"}});
    // The two failed events are lost, not kept for a later send; only the one sent after the sink
    // recovered is recorded.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"selected_difficulty{difficulty=Easy}"}));
    const std::string log = logText();
    // The fixed wording and the sink's own message are matched together, so changing the logged
    // text breaks this line.
    EXPECT_NE(log.find("There was a error sending analytics data service down"), std::string::npos) << log;
}

}  // namespace
}  // namespace statetest
