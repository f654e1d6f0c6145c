/*
 * Drives the start form and the chart editor as one scene flow: the form is filled in, its audio
 * loads over a few frames, and starting the editor must yield a live Track that holds the new
 * chart and its clip. The chart and the audio path pass between the two through static state, so
 * the fixture resets the Serializer both before and after a test.
 */
#include "charts/Serializer.h"
#include "editor/EditorScenes.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/GameTestFixture.h"

#include <filesystem>

namespace {

class EditorScenesTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::Serializer::ResetStatics();
        engine::Runtime::SetAwaitBackgroundWork(true);
        orvex::RegisterEditorScenes();
    }
    void TearDown() override
    {
        GameTest::TearDown();
        orvex::Serializer::ResetStatics();
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 64);
    }
};

TEST_F(EditorScenesTest, TheStartFormLeadsIntoTheEditorWithTheNewChart)
{
    engine::SceneManager::LoadSceneNow(orvex::EDITOR_START_SCENE);
    Frames(2);
    auto* form = engine::Object::FindObjectOfType<orvex::Navu_LoadFileHelper>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(orvex::Serializer::Initialized());
    form->SetName("Scene Song");
    form->SetAuthor("Me");
    const auto ogg = std::filesystem::path(ORVEX_SOURCE_DIR) / "content/songs/Mirela Voss-Lantern Run/audio.ogg";
    // The load is a coroutine, so it moves on only while frames are stepped; the form is valid
    // once it has finished.
    form->StartCoroutine(form->LoadAudioTrack(ogg.string()));
    Frames(4);
    ASSERT_TRUE(form->IsFormValid());
    form->StartEditor();
    Frames(2);

    auto* track = orvex::NaVu::Track::s_instance;
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->currentChart);
    EXPECT_EQ(track->currentChart->Name, "Scene Song");
    EXPECT_GT(track->trackDuration, 5.0f);
    ASSERT_NE(track->m_audioSource, nullptr);
    EXPECT_TRUE(track->m_audioSource->clip());
    EXPECT_NE(engine::GameObject::Find("Free Camera"), nullptr);
    auto* grid = engine::GameObject::Find("[Grid]");
    ASSERT_NE(grid, nullptr);
    track->ToggleGridGuide();
    EXPECT_FALSE(grid->activeSelf());
    // This path is static and would otherwise reach a later test in the same process.
    orvex::NaVu::Track::s_newChartAudioFile.clear();
}

}  // namespace
