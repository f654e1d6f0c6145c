/*
 * Runs the chart demo scene for one engine step and inspects the objects it spawned under its own
 * root. The fixture points the application's data path at a temporary folder, so a chart written
 * there is found by a path starting with a slash. Chart text then flows through the component into
 * note objects, their tails and colours, a tempo marker and the camera mover.
 */
#include "charts/chartloader/ChartDemo.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace {

using orvex::ChartLoader::ChartDemoScene;

class ChartDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes first because the settings that follow would otherwise be lost with the
        // old engine state.
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::Application::Settings s;
        s.dataPath = dir.str();
        s.persistentDataPath = (dir / "data").string();
        engine::Application::Configure(s);
    }
    void TearDown() override { engine::ResetEngine(); }

    // The low colour values leave room to see brightening: 0.75 more in each channel turns (0,
    // 0.25, 0) into (0.75, 1, 0.75). The child must be called Tail, since the test looks it up by
    // that name.
    static engine::GameObject* notePrefab(int fret)
    {
        auto* note = engine::GameObject::CreateTemplate("Fret" + std::to_string(fret));
        auto* r = note->AddComponent<engine::MeshRenderer>();
        r->setSharedMaterial(std::make_shared<engine::Material>("note"));
        r->material()->setColor(engine::Color(0, 0.25f, 0, 1));
        auto* tail = engine::GameObject::Create("Tail");
        tail->transform()->SetParent(note->transform(), false);
        return note;
    }

    orvex::testing::TempDir dir;
};

TEST_F(ChartDemoTest, LaysOutFretsTailsColoursAndTempoMarkers)
{
    // At 120 BPM and speed 2, one beat of 192 ticks takes 0.5 s and covers one unit. Tick 192 thus
    // lies at z = 1, tick 240 at 1.25 and tick 768 at 4, while a sustain of 96 ticks gives a tail
    // of 0.5.
    orvex::testing::writeFile(
        dir / "song.chart",
        "[Song]\n{\n  Resolution = 192\n}\n[SyncTrack]\n{\n  0 = TS 3\n  0 = B 120000\n}\n"
        "[HardSingle]\n{\n  192 = N 0 96\n  192 = N 2 96\n  240 = N 4 0\n  768 = N 1 0\n  768 = N 6 0\n"
        "  0 = S 2 384\n}\n");
    auto* root = engine::GameObject::Create("[Demo]");
    auto* demo = root->AddComponent<ChartDemoScene>();
    demo->chartPath = "/song.chart";
    demo->difficulty = ChartDemoScene::Difficulty::HardGuitar;
    demo->speed = 2.0f;
    for (int f = 0; f < 5; ++f) demo->notePrefabs[static_cast<std::size_t>(f)] = notePrefab(f);
    demo->tempoPrefab = engine::GameObject::CreateTemplate("Tempo");
    demo->tempoPrefab->AddComponent<engine::Text>();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<orvex::ChartLoader::ChartDemoCameraMover>();
    demo->cameraMover = camera;
    // The layout happens within this step, so the fields above must be set before it.
    engine::Runtime::Step(0.02);
    ASSERT_NE(demo->chart(), nullptr);

    // Listed in spawn order, one entry per fret, so the chord takes two. Here x is the fret minus
    // 2, which centres fret 2 on zero.
    struct Spawned {
        float x, z, tail;
        engine::Color color;
    } expected[] = {
        {-2, 1.0f, 0.5f, engine::Color(0, 0.25f, 0, 1)},  // chord green + yellow at one beat
        {0, 1.0f, 0.5f, engine::Color(0, 0.25f, 0, 1)},
        {2, 1.25f, 0, engine::Color(0.75f, 1.0f, 0.75f, 1)},  // hammer-on after the chord: brightened
        {-1, 4.0f, 0, engine::Color(0.75f, 0, 0.75f, 1)},     // forced HOPO colour
    };
    std::vector<engine::Transform*> notes;
    for (std::size_t i = 0; i < root->transform()->childCount(); ++i) notes.push_back(root->transform()->GetChild(i));
    ASSERT_EQ(notes.size(), 5u);  // four note objects and one tempo marker
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(notes[i]->localPosition().x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(notes[i]->localPosition().z, expected[i].z) << i;
        EXPECT_FLOAT_EQ(notes[i]->Find("Tail")->localScale().z, expected[i].tail) << i;
        auto c = notes[i]->gameObject()->GetComponent<engine::MeshRenderer>()->material()->color();
        EXPECT_NEAR(c.r, expected[i].color.r, 1e-6) << i;
        EXPECT_NEAR(c.g, expected[i].color.g, 1e-6) << i;
        EXPECT_NEAR(c.b, expected[i].color.b, 1e-6) << i;
    }
    // The marker comes after the notes among the children, and the chart's TS 3 fills both halves
    // of the signature.
    EXPECT_EQ(notes[4]->gameObject()->GetComponent<engine::Text>()->text(), "BPM: 120 3/3");
    EXPECT_FLOAT_EQ(notes[4]->localPosition().x, 3.0f);

    EXPECT_TRUE(camera->moving);
    EXPECT_FLOAT_EQ(camera->speed, 2.0f);
    EXPECT_EQ(ChartDemoScene::TrackName(ChartDemoScene::Difficulty::MediumDrums), "MediumDrums");
}

TEST_F(ChartDemoTest, UnreadableChartIsLoggedAndLaysOutNothing)
{
    // The capture must exist before the step that logs the error.
    engine::LogCapture log;
    auto* root = engine::GameObject::Create("[Demo]");
    auto* demo = root->AddComponent<ChartDemoScene>();
    demo->chartPath = "/missing.chart";
    engine::Runtime::Step(0.02);
    EXPECT_EQ(demo->chart(), nullptr);
    // A failed read must end quietly for the scene: no exception leaves the step, and no
    // half-built layout remains.
    EXPECT_EQ(root->transform()->childCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Chart could not be read"));
}

}  // namespace
