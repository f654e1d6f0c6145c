/*
 * These tests drive the editor's two trigger volumes and its camera switch through a Track built
 * by hand. The fixture fills a chart with two notes at each of two times, wires the cameras and
 * colliders, and only then activates the track. Trigger messages are sent straight to a volume, so
 * no note has to move and no physics has to run. The camera volume shrinks notes during editing,
 * while the play volume hides them and sounds hits during playback.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "editor/ChartFiles.h"
#include "editor/EditorColliders.h"
#include "editor/Track.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/vr/Input.h"

namespace charttest {
namespace {

using orvex::Note;
using orvex::NaVu::ChartFiles;
using orvex::NaVu::Track;
using orvex::NaVu::TrackTimeline;

// The members are raw pointers to engine objects, set anew by SetUp for each test and not owned by
// the fixture.
class EditorCollidersTest : public SerializerTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the lines below create engine objects and run a
        // frame.
        SerializerTest::SetUp();
        auto chart = ChartFiles::NewChart("Song", "Me", "a.ogg");
        // Four notes in all: a left one at x -0.3 and a right one at 0.3 for each time. Both notes
        // of a time share one depth, which the hit sound test relies on. The last NoteId argument
        // is the note's index within its time.
        for (float t : {500.0f, 1000.0f}) {
            (*chart->Track->Easy)[t].push_back(Note(-0.3f, 0, TrackTimeline::Depth(t),
                                                    TrackTimeline::NoteId(t, Note::NoteType::LeftHanded, 0), -1,
                                                    Note::NoteType::LeftHanded));
            (*chart->Track->Easy)[t].push_back(Note(0.3f, 0, TrackTimeline::Depth(t),
                                                    TrackTimeline::NoteId(t, Note::NoteType::RightHanded, 1), -1,
                                                    Note::NoteType::RightHanded));
        }
        // The chart is handed over before the track exists, so it is already there when the track
        // comes up.
        Serializer::SetChartData(chart);
        auto* go = engine::GameObject::Create("[Track]");
        // The object stays inactive while its cameras and colliders are assigned, so the track
        // does not start with empty fields.
        go->SetActive(false);
        track = go->AddComponent<Track>();
        // The order matters, because cameras are chosen by index: 0 is Center, 1 is Left and 3 is
        // Free.
        for (const char* name : {"Center Camera", "Left Camera", "Right Camera", "Free Camera"})
            track->m_cameras.push_back(engine::GameObject::Create(name)->AddComponent<engine::Camera>());
        camera = engine::GameObject::Create("[Camera Collider]")->AddComponent<orvex::NaVu::Navu_CameraCollider>();
        track->m_cameraCollider = camera;
        play = engine::GameObject::Create("[Play Collider]")->AddComponent<orvex::NaVu::Navu_MetaCollider>();
        track->m_playCollider = play->gameObject();
        go->SetActive(true);
        Frame();
    }

    // Finds the scene objects of the Easy notes at a time by their ids, in chart order: index 0 is
    // the left note, 1 the right. The time must be 500 or 1000, the only ones filled.
    std::vector<engine::GameObject*> Notes(float t)
    {
        std::vector<engine::GameObject*> out;
        for (const auto& note : track->currentChart->Track->Easy->at(t)) out.push_back(track->NoteObject(note.Id()));
        return out;
    }
    static void Enter(engine::Behaviour* volume, engine::GameObject* note)
    {
        // The note's sphere collider is dereferenced, so the note must exist and carry one.
        engine::SendTriggerMessage(*volume->gameObject(), engine::TriggerMessage::Enter,
                                   *note->GetComponent<engine::SphereCollider>());
    }
    static void Exit(engine::Behaviour* volume, engine::GameObject* note)
    {
        engine::SendTriggerMessage(*volume->gameObject(), engine::TriggerMessage::Exit,
                                   *note->GetComponent<engine::SphereCollider>());
    }

    Track* track = nullptr;
    orvex::NaVu::Navu_CameraCollider* camera = nullptr;
    orvex::NaVu::Navu_MetaCollider* play = nullptr;
};

// Shrinking depends on the step factor: at the initial one, entering the volume leaves the scale
// at 1, while at 4 it shrinks the note. The volume lists what it shrank so that it can restore the
// sizes later.
TEST_F(EditorCollidersTest, NotesNearTheCameraShrinkWhileEditingOnAFineStep)
{
    auto notes = Notes(500);
    ASSERT_EQ(notes.size(), 2u);
    ASSERT_NE(notes[0], nullptr);
    Enter(camera, notes[0]);
    EXPECT_EQ(notes[0]->transform()->localScale().x, 1.0f) << "a whole-beat step shrinks nothing";

    track->MBPMIncreaseFactor = 4;
    // Both notes get a known size, so the expected values are exact: 0.15 shrinks to 0.075 and
    // must return to 0.15.
    notes[0]->transform()->SetLocalScale({0.15f, 0.15f, 0.15f});
    notes[1]->transform()->SetLocalScale({0.15f, 0.15f, 0.15f});
    Enter(camera, notes[0]);
    // Shrinking by half a second time would give 0.0375, and a second listing would make the count
    // 3. The checks below rule out both.
    Enter(camera, notes[0]);  // listed once
    Enter(camera, notes[1]);
    EXPECT_FLOAT_EQ(notes[0]->transform()->localScale().x, 0.075f);
    EXPECT_EQ(camera->resizedCount(), 2u);
    // Leaving the volume restores only this note. The other stays shrunk until the track returns
    // to its start.
    Exit(camera, notes[0]);
    EXPECT_FLOAT_EQ(notes[0]->transform()->localScale().x, 0.15f);
    // Back to time 0: every shrunk note grows back.
    track->ReturnToStartTime();
    EXPECT_FLOAT_EQ(notes[1]->transform()->localScale().x, 0.15f);
    EXPECT_EQ(camera->resizedCount(), 0u);

    // A difficulty change only forgets them.
    Enter(camera, Notes(1000)[0]);
    track->SetCurrentTrackDifficulty(orvex::TrackDifficulty::Normal);
    EXPECT_EQ(camera->resizedCount(), 0u);
}

// The play volume is active only between Play and Stop. Stop must also bring back the notes it
// hid, or they would be missing from the editor.
TEST_F(EditorCollidersTest, InPlayNotesAtTheCameraHideWithOneHitSoundPerDepthAndComeBackAtTheStop)
{
    EXPECT_FALSE(play->gameObject()->activeSelf());
    track->Play();
    EXPECT_TRUE(play->gameObject()->activeSelf());
    auto first = Notes(500);
    auto second = Notes(1000);
    Enter(play, first[0]);
    Enter(play, first[1]);
    Enter(play, second[0]);
    // Three notes enter but two sounds play: the pair at 500 shares a depth and sounds once, and
    // the note at 1000 adds the second. Each note still gets its own mark.
    EXPECT_EQ(play->hitSounds(), 2);
    // The second note of the pair made no sound of its own, but must be hidden all the same.
    EXPECT_FALSE(first[1]->activeSelf());
    EXPECT_EQ(play->hitMarks().size(), 3u);  // three shown at once: three from the pool
    track->Stop(false);
    EXPECT_TRUE(first[0]->activeSelf());
    EXPECT_TRUE(second[0]->activeSelf());
    EXPECT_FALSE(play->gameObject()->activeSelf());
}

// Switching enables the chosen camera and disables the previous one, so both sides are checked
// each time a camera is picked by index.
TEST_F(EditorCollidersTest, NumberKeysSwitchTheCameraAndNameIt)
{
    EXPECT_TRUE(track->m_cameras[0]->enabled());
    EXPECT_FALSE(track->m_cameras[3]->enabled());
    track->SwitchRenderCamera(3);
    // No frame runs first: the message text is set by the call itself.
    EXPECT_EQ(m_dialogs->messageText(), "Free Camera");
    EXPECT_TRUE(track->m_cameras[3]->enabled());
    EXPECT_FALSE(track->m_cameras[0]->enabled());
    // The key takes effect in the frame that follows. It is released afterwards so that it does
    // not stay held in the input state.
    engine::Input::PressKey(engine::KeyCode::Alpha6);
    Frame();
    engine::Input::ReleaseKey(engine::KeyCode::Alpha6);
    EXPECT_EQ(track->currentCamera(), 1);
    EXPECT_EQ(m_dialogs->messageText(), "Left Camera");
}

}  // namespace
}  // namespace charttest
