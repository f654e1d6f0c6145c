/*
 * Runs the chart editor's scenes with simulated keys, mouse and frames, from the start form to
 * placing notes, jumping in time and changing the tempo. The first fixture registers the scenes
 * and resets the serializer's statics; the second opens the editor on a chart with one known note.
 * The chart passes from the form to the editor through the serializer's static data, so it has to
 * be set before the editor scene loads. Input takes effect when a frame is stepped, which is why
 * presses, releases and mouse moves are followed by frames.
 */
#include "shell/EditorScenes.h"
#include "charts/Serializer.h"
#include "editor/ChartFiles.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/NotesArea.h"
#include "editor/Track.h"
#include "editor/kit/Picker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "support/GameTestFixture.h"

#include <filesystem>

namespace {

class EditorScenesTest : public orvex::testing::GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        orvex::Serializer::ResetStatics();
        // Frames wait for background work, so small fixed frame counts are enough for loading.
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
        // 1/64 s is exact in binary, so adding up many frames brings no rounding drift.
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
    // Loading the audio is a coroutine and needs frames to finish. The form is checked after that,
    // with name, author and audio all given.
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
    // The file name is static and would otherwise carry over into the next test's editor.
    orvex::NaVu::Track::s_newChartAudioFile.clear();
}

}  // namespace

namespace {

// The editor scene over a chart handed in as the start form hands it.
class EditorSceneTest : public EditorScenesTest {
protected:
    orvex::NaVu::Track* OpenEditor()
    {
        // The start scene runs first, as in the game, and the chart is set after it so that the
        // form cannot replace it. The note lies at 1000 ms, which is beat 2 at the starting 120
        // BPM, 500 ms a beat; the tempo test relies on this.
        engine::SceneManager::LoadSceneNow(orvex::EDITOR_START_SCENE);
        Frames(2);
        auto chart = orvex::NaVu::ChartFiles::NewChart("Scene Song", "Me", "a.ogg");
        (*chart->Track->Easy)[1000].push_back(
            orvex::Note(0, 0, orvex::NaVu::TrackTimeline::Depth(1000), "a", -1, orvex::Note::NoteType::LeftHanded));
        orvex::Serializer::SetChartData(chart);
        engine::SceneManager::LoadSceneNow(orvex::EDITOR_SCENE);
        Frames(1);
        return orvex::NaVu::Track::s_instance;
    }
    static void Tap(engine::KeyCode key, bool ctrl = false)
    {
        // Control goes down before the key, so the frame that sees the key also sees the modifier.
        // The frame after the release lets the next tap count as a new press.
        if (ctrl) engine::Input::PressKey(engine::KeyCode::LeftControl);
        engine::Input::PressKey(key);
        Frames(1);
        engine::Input::ReleaseKey(key);
        if (ctrl) engine::Input::ReleaseKey(engine::KeyCode::LeftControl);
        Frames(1);
    }
    // The mouse over the notes area's point (x, y), resting a frame.
    static void MouseAt(float x, float y)
    {
        auto* area = orvex::NaVu::NotesArea::s_instance;
        // The point is projected through the current main camera, so the same call still hits the
        // area after the render camera is switched.
        engine::Input::SetMousePosition(
            engine::Camera::main()->WorldToScreenPoint(area->transform()->position() + engine::Vector3(x, y, 0)));
        Frames(2);
    }
};

TEST_F(EditorSceneTest, AMouseClickOnTheNotesAreaPlacesANoteThroughTheEventSystem)
{
    auto* track = OpenEditor();
    ASSERT_NE(track, nullptr);
    // The placed note takes its time from here. The point snaps to the nearest grid step of
    // 0.1365: 0.3 is about 2.2 steps and gives 2, 0.14 is about 1.03 and gives 1.
    track->_currentTime = 1500;
    MouseAt(0.3f, 0.14f);
    ASSERT_NE(orvex::NaVu::NotesArea::s_instance->selectedNote(), nullptr);  // the pointer entered
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    ASSERT_EQ(track->currentChart->Track->Easy->count(1500.0f), 1u);
    const auto& placed = track->currentChart->Track->Easy->at(1500.0f).front();
    EXPECT_NEAR(placed.Position[0], 2 * 0.1365f, 1e-4f);  // on the grid point nearest
    EXPECT_NEAR(placed.Position[1], 0.1365f, 1e-4f);
    EXPECT_NEAR(placed.Position[2], orvex::NaVu::TrackTimeline::Depth(1500), 1e-4f);

    // Pressed on the area and let go off it: nothing is placed.
    track->_currentTime = 2000;
    MouseAt(-0.3f, 0);
    engine::Input::PressMouseButton(0);
    Frames(1);
    MouseAt(1.5f, 0);
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(track->currentChart->Track->Easy->count(2000.0f), 0u);

    // From the left camera the same click lands on the same grid point.
    track->SwitchRenderCamera(1);
    MouseAt(-0.3f, 0);
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    // The time is still 2000, so a count of one also confirms that the earlier press, let go off
    // the area, left nothing behind.
    ASSERT_EQ(track->currentChart->Track->Easy->count(2000.0f), 1u);
    EXPECT_NEAR(track->currentChart->Track->Easy->at(2000.0f).front().Position[0], -2 * 0.1365f, 1e-4f);
}

TEST_F(EditorSceneTest, TheJumpPickersStepByTheirButtonsUnderTheMouseAndTheJumpTakesTheirTime)
{
    auto* track = OpenEditor();
    ASSERT_NE(track, nullptr);
    Tap(engine::KeyCode::F, true);
    ASSERT_TRUE(track->promtWindowOpen);
    auto* seconds = engine::GameObject::Find("[Seconds]");
    ASSERT_NE(seconds, nullptr);
    auto* picker = seconds->GetComponent<orvex::Picker>();
    ASSERT_EQ(picker->PickerValue(), 0);
    // The mouse over the middle of a picker's button.
    auto pointAt = [](engine::GameObject* on, const char* key) {
        engine::Transform* button = on->transform()->Find(key);
        ASSERT_NE(button, nullptr) << key;
        engine::Vector3 corners[4];
        // Corners 0 and 2 lie opposite each other, so their mean is the middle of the button.
        engine::RectTransform::Of(button->gameObject())->GetWorldCorners(corners);
        engine::Input::SetMousePosition(engine::Camera::main()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f));
    };
    auto press = [&](const char* key, engine::GameObject* on) {
        pointAt(on, key);
        // 40 frames are 0.625 s, longer than the half-second repeat. The three held frames that
        // follow last about 0.05 s, too short for a second step.
        Frames(40);  // the picker's repeat clock runs out between presses
        engine::Input::PressMouseButton(0);
        Frames(3);  // a short press: one step
        engine::Input::ReleaseMouseButton(0);
        Frames(1);
    };
    // Down counts up (the values below the middle are the larger ones).
    press("[Down]", seconds);
    press("[Down]", seconds);
    press("[Down]", seconds);
    EXPECT_EQ(picker->PickerValue(), 3);
    press("[Up]", seconds);
    EXPECT_EQ(picker->PickerValue(), 2);
    EXPECT_EQ(picker->SelectedText(), "02");
    EXPECT_EQ(seconds->transform()->Find("[Value]")->gameObject()->GetComponent<engine::Text>()->text(), "02");

    // Held, the button repeats every half second.
    pointAt(seconds, "[Down]");
    Frames(40);
    engine::Input::PressMouseButton(0);
    // 70 frames are about 1.09 s, so steps come at the press, at 0.5 s and at 1.0 s, and the value
    // goes from 2 to 5. Holding past 1.5 s would add another.
    Frames(70);  // just over a second: the first step and two repeats
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_EQ(picker->PickerValue(), 5);

    Tap(engine::KeyCode::Return);
    EXPECT_FALSE(track->promtWindowOpen);
    // The picked 5 seconds become 5000, as the track counts its time in milliseconds.
    EXPECT_EQ(track->_currentTime, 5000);
}

TEST_F(EditorSceneTest, TheSlidersSetTempoAndVolumeAndPlayLocksTheInterface)
{
    auto* track = OpenEditor();
    ASSERT_NE(track, nullptr);
    ASSERT_NE(track->m_bpmSlider, nullptr);
    EXPECT_EQ(track->m_bpmDisplay->text(), "120");

    // A drag's value keeps its whole part, and the notes move with the tempo.
    track->m_bpmSlider->setValue(180.5f);
    EXPECT_EQ(track->_BPM, 180);
    EXPECT_EQ(track->m_bpmDisplay->text(), "180");
    EXPECT_EQ(track->currentChart->BPM, 180);
    EXPECT_EQ(track->currentChart->Track->Easy->begin()->first, 666);  // beat 2 at 333 ms a beat
    // Ctrl+Right moves the slider on by one.
    Frames(40);
    Tap(engine::KeyCode::RightArrow, true);
    // The slider keeps its fraction, 180.5 + 1 = 181.5; just the tempo taken from it is cut to
    // 181.
    EXPECT_FLOAT_EQ(track->m_bpmSlider->value(), 181.5f);
    EXPECT_EQ(track->_BPM, 181);

    Frames(12);
    Tap(engine::KeyCode::Minus);
    EXPECT_NEAR(track->m_volumeSlider->value(), 0.9f, 1e-5f);
    EXPECT_NEAR(track->m_audioSource->volume(), 0.9f, 1e-5f);

    // Playing: no clicks on the interface, the side bar back at its top and still.
    track->m_sideBar->setVerticalNormalizedPosition(0);
    engine::EventSystem::current()->SetSelectedGameObject(track->m_bpmSlider->gameObject());
    Tap(engine::KeyCode::Space);
    ASSERT_TRUE(track->isPlaying);
    EXPECT_FALSE(track->m_bpmSlider->IsInteractable());
    EXPECT_FLOAT_EQ(track->m_sideBar->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(track->m_sideBar->enabled());
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(track->m_gridGuide->activeSelf());  // the grid hides for the play
    Tap(engine::KeyCode::Space);
    EXPECT_TRUE(track->m_bpmSlider->IsInteractable());
    EXPECT_TRUE(track->m_sideBar->enabled());
    EXPECT_TRUE(track->m_gridGuide->activeSelf());
}

TEST_F(EditorSceneTest, TheMouseSetsTheTempoOnItsSliderWhileEditingButNotWhilePlaying)
{
    auto* track = OpenEditor();
    ASSERT_NE(track, nullptr);
    // The corners are read once and used for each click, so the slider has to stay in place
    // throughout the test.
    engine::Vector3 corners[4];
    engine::RectTransform::Of(track->m_bpmSlider->gameObject())->GetWorldCorners(corners);
    // A click at a fraction of the slider's length, along its middle.
    auto click = [&](float fraction) {
        // Corners 0 and 1 are the left edge and 2 and 3 the right, so the line between their
        // middles runs along the slider.
        const auto left = (corners[0] + corners[1]) * 0.5f, right = (corners[2] + corners[3]) * 0.5f;
        engine::Input::SetMousePosition(engine::Camera::main()->WorldToScreenPoint(left + (right - left) * fraction));
        Frames(1);
        engine::Input::PressMouseButton(0);
        Frames(1);
        engine::Input::ReleaseMouseButton(0);
        Frames(1);
    };
    // 1 + 399 * 0.5 = 200.5, cut to 200.
    click(0.5f);
    EXPECT_EQ(track->_BPM, 200);  // halfway from 1 to 400, its whole part
    EXPECT_EQ(track->currentChart->BPM, 200);

    Tap(engine::KeyCode::Space);
    ASSERT_TRUE(track->isPlaying);
    // This spot would give 360 if the slider took the click, so an unchanged 200 shows the lock.
    click(0.9f);
    EXPECT_EQ(track->_BPM, 200);
    Tap(engine::KeyCode::Space);
    // 1 + 399 * 0.25 = 100.75, cut to 100, so the slider takes clicks again once playing stops.
    click(0.25f);
    EXPECT_EQ(track->_BPM, 100);
}

}  // namespace
