// The chart editor's scene change goes through the loading screen of its
// look, and back to the start form the same way.
#include "charts/Serializer.h"
#include "editor/ChartFiles.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "shell/EditorScenes.h"
#include "shell/LoadingScreenLooks.h"
#include "shell/PreloadSceneManager.h"
#include "state/LoadingScreen.h"
#include "support/GameTestFixture.h"

namespace {

class EditorLoadingLookTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::Serializer::ResetStatics();
        engine::Runtime::SetAwaitBackgroundWork(true);
        orvex::RegisterEditorScenes();
        orvex::RegisterLoadingScreenLooks();
    }
    void TearDown() override
    {
        GameTest::TearDown();
        orvex::Serializer::ResetStatics();
    }
    // Frames until the editor's controller is there or is gone; how many it took.
    static int FramesUntil(bool editorUp)
    {
        for (int i = 1; i <= 1200; ++i) {
            engine::Runtime::Step(1.0 / 72);
            if ((orvex::NaVu::Track::s_instance != nullptr) == editorUp) return i;
        }
        return -1;
    }
};

TEST_F(EditorLoadingLookTest, TheEditorComesUpBehindTheStockLoadingScreenAndLeadsBackTheSameWay)
{
    engine::SceneManager::LoadSceneNow(orvex::EDITOR_START_SCENE);
    engine::Runtime::Step(1.0 / 72);
    auto* form = engine::Object::FindObjectOfType<orvex::Navu_LoadFileHelper>();
    ASSERT_NE(form, nullptr);
    orvex::Serializer::SetChartData(orvex::NaVu::ChartFiles::NewChart("Looked", "Me", "a.ogg"));
    form->StartEditor();
    engine::Runtime::Step(1.0 / 72);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), orvex::STOCK_LOADING_SCENE);
    auto* screen = engine::Object::FindObjectOfType<orvex::PreloadSceneManager>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->variant(), orvex::PreloadSceneManager::Variant::Mini);
    EXPECT_EQ(screen->gameScene, orvex::EDITOR_SCENE);

    // The progress line and the prompt type themselves, the view fades, the editor shows.
    const int frames = FramesUntil(true);
    ASSERT_GT(frames, 72);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), orvex::EDITOR_SCENE);
    EXPECT_EQ(orvex::NaVu::Track::s_instance->currentChart->Name, "Looked");

    // Escape and Return: back to the start form behind the same look.
    auto* track = orvex::NaVu::Track::s_instance;
    track->ShowPromtWindow(orvex::NaVu::Track::PromtType::BackToMenu);
    track->AcceptPromt();
    ASSERT_GT(FramesUntil(false), 0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), orvex::STOCK_LOADING_SCENE);
    for (int i = 0; i < 1200 && !engine::Object::FindObjectOfType<orvex::Navu_LoadFileHelper>(); ++i)
        engine::Runtime::Step(1.0 / 72);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), orvex::EDITOR_START_SCENE);
}

TEST_F(EditorLoadingLookTest, AnUnknownLookStartsNothingAndAResetForgetsTheLooks)
{
    ASSERT_NE(orvex::LoadingScreen::Current(), nullptr);
    EXPECT_FALSE(orvex::LoadingScreen::Current()->LoadBehind("No Such Look", orvex::EDITOR_SCENE));
    engine::ResetEngine();
    EXPECT_EQ(orvex::LoadingScreen::Current(), nullptr);
}

}  // namespace
