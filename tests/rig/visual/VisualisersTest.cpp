/*
 * Checks the components that turn audio band values into scale, light intensity or a push on a
 * body. The fixture resets the engine and builds one analyser over a silent, looping source that
 * it does not start, so a test that needs playback calls Play itself. A test then writes a band
 * value by hand, steps frames, and reads the result from the transform, light or body. Values are
 * exact, since nothing but the test writes the bands, and a written value shows no effect until
 * the next Run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "notes/Game_Note.h"
#include "rig/AudioPeer.h"
#include "rig/visual/Visual_AudioScaleChanger.h"
#include "rig/visual/Visual_LightOnAudio.h"

namespace {

using engine::Vector3;
using orvex::AudioPeer;

// One sixty-fourth is exact in binary, so adding up many frames brings no rounding error into the
// engine's time.
constexpr double FRAME = 1.0 / 64.0;
const float NaN = std::numeric_limits<float>::quiet_NaN();

// An analyser whose values the test writes by hand: its own analysis is
// switched off, so each frame reads exactly what was set.
class VisualisersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject* object = engine::GameObject::Create("peer");
        // The object stays inactive until source, clip and analyser are wired together, so the
        // first active frame finds them complete.
        object->SetActive(false);
        source = object->AddComponent<engine::AudioSource>();
        auto clip = engine::AudioClip::Create("hum", 48000, 1, 48000, false);
        clip->SetData(std::vector<float>(48000, 0.0f), 0);
        source->setClip(clip);
        // The clip lasts one second, or 64 frames. Looping keeps the source playing however long a
        // test runs.
        source->setLoop(true);
        source->setPlayOnAwake(false);
        peer = object->AddComponent<AudioPeer>();
        peer->m_getSpectrumEnabled = false;
        peer->spectrumAudioSource = source;
        object->SetActive(true);
        Run(1);
    }
    void TearDown() override { engine::ResetEngine(); }

    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }

    // Writes the set of eight bands, indices 0 to 7. The set of 64 is a separate buffer, which the
    // channel test writes directly.
    void SetBand(int band, float value) { peer->audioBandBuffer[static_cast<size_t>(band)] = value; }

    // The scale is set before the component is added, because a visual may later return to the
    // scale it was created with. T must have an audioPeer member.
    template <class T>
    T* Make(const char* name, Vector3 scale = Vector3(1, 1, 1))
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetLocalScale(scale);
        auto* visual = object->AddComponent<T>();
        visual->audioPeer = peer;
        return visual;
    }

    engine::AudioSource* source = nullptr;
    AudioPeer* peer = nullptr;
};

TEST_F(VisualisersTest, ScaleFactorIsCappedAtMaxScaleAndFollowsOnlyWhilePlaying)
{
    // The created scale, 0.5, differs from the start scale, 1, so the check at the end can tell
    // which of the two comes back.
    auto* changer = Make<orvex::Visual_AudioScaleChanger>("pulse", Vector3(0.5f, 0.5f, 0.5f));
    changer->_maxScale = 2;
    changer->_startScale = 1;
    changer->band = 3;
    source->Play();

    struct Case {
        float value, factor;
    };
    // The factor is value × _maxScale + _startScale, held at _maxScale. So 0.5 gives 0.5 × 2 + 1 =
    // 2, just at the cap, 1.0 gives 3 and is cut to 2, and 0.25 gives 1.5.
    for (const Case c : {Case{0.5f, 2.0f}, Case{1.0f, 2.0f}, Case{0.25f, 1.5f}}) {
        SetBand(3, c.value);
        Run(1);
        EXPECT_FLOAT_EQ(changer->_scaleFactor, c.factor) << c.value;
        EXPECT_EQ(changer->transform()->localScale(), Vector3(c.factor, c.factor, c.factor)) << c.value;
    }

    // One axis: the others keep what they had.
    changer->m_scaleAxis = orvex::Visual_AudioScaleChanger::ScaleAxis::y;
    // A silent band leaves the start scale, 0 × 2 + 1 = 1, on y. The 1.5 on x and z is left from
    // the last case.
    SetBand(3, 0.0f);
    Run(1);
    EXPECT_EQ(changer->transform()->localScale(), Vector3(1.5f, 1.0f, 1.5f));

    // Paused, without the flag the last scale stays; with it, the created scale comes back.
    source->Pause();
    // If the band were still followed, y would become 2.
    SetBand(3, 0.5f);
    Run(1);
    EXPECT_EQ(changer->transform()->localScale(), Vector3(1.5f, 1.0f, 1.5f));
    changer->returnToNormalScaleOnOff = true;
    Run(1);
    EXPECT_EQ(changer->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(VisualisersTest, NotANumberOrAMissingAnalyserKeepsTheLastState)
{
    source->Play();
    auto* changer = Make<orvex::Visual_AudioScaleChanger>("pulse");
    changer->_maxScale = 4;
    SetBand(0, 0.5f);
    Run(1);
    // The default start scale adds nothing here: 0.5 × 4 = 2.
    ASSERT_EQ(changer->transform()->localScale(), Vector3(2, 2, 2));

    auto* depth = Make<orvex::Visual_GameStageVisualization>("depth", Vector3(3, 4, 5));
    depth->_maxScale = 2;
    depth->_startScale = 1;
    engine::GameObject* lamp = engine::GameObject::Create("lamp");
    auto* light = lamp->AddComponent<engine::Light>();
    light->intensity = 0.3f;
    auto* onAudio = lamp->AddComponent<orvex::Visual_LightOnAudio>();
    onAudio->audioPeer = peer;
    Run(1);
    ASSERT_EQ(depth->transform()->localScale(), Vector3(3, 4, 2));  // only Z follows the music

    SetBand(0, NaN);
    // The frame before has already driven the light, so a known value is put back to show whether
    // the NaN frames write to it.
    light->intensity = 0.3f;
    Run(2);
    EXPECT_EQ(changer->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(depth->transform()->localScale(), Vector3(3, 4, 2));
    EXPECT_FLOAT_EQ(light->intensity, 0.3f);

    // A band outside the chosen set of eight shows nothing.
    changer->band = 8;
    // Band 0 now holds a valid value that would scale the changer to 4 if index 8 fell back to it.
    SetBand(0, 1.0f);
    Run(1);
    EXPECT_EQ(changer->transform()->localScale(), Vector3(2, 2, 2));

    onAudio->_minIntensity = 1;
    onAudio->_maxIntensity = 3;
    Run(1);
    // A full band reaches the top of the range: 1 + 1 × (3 - 1) = 3.
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
    onAudio->audioPeer = nullptr;
    // With an analyser, a silent band would drop the light to its minimum of 1, so 3 shows that
    // the frame was skipped.
    SetBand(0, 0.0f);
    Run(1);
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
}

TEST_F(VisualisersTest, PhysicsForceKicksOnlyABodyAtRestAndIgnoresMass)
{
    engine::GameObject* object = engine::GameObject::Create("ball");
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(10);
    auto* force = object->AddComponent<orvex::Visual_PhisycForce>();
    force->audioPeer = peer;
    force->_maxScale = 2;
    force->_startScale = 5;  // not part of the push
    force->m_scaleAxis = orvex::Visual_PhisycForce::ScaleAxis::y;
    SetBand(0, 0.5f);
    Run(1);
    // The push is 0.5 × 2 = 1 along y. Dividing by the mass would give 0.1, and adding the start
    // scale would give 6. The source was never started, so this component does not wait for
    // playback.
    EXPECT_EQ(body->velocity(), Vector3(0, 1, 0));
    // Now moving: the music no longer pushes, however slowly it moves.
    body->SetVelocity(Vector3(0, 1e-7f, 0));
    Run(3);
    EXPECT_EQ(body->velocity(), Vector3(0, 1e-7f, 0));
    body->SetVelocity(Vector3());
    // Spin counts as motion too: with no linear velocity at all, the turning body still gets no
    // push.
    body->SetAngularVelocity(Vector3(0, 0, 1));
    Run(1);
    EXPECT_EQ(body->velocity(), Vector3());
}

TEST_F(VisualisersTest, ChannelControllerHandsOutBandsAndBarsMoveOnlyWithAnActiveNote)
{
    engine::GameObject* noteObject = engine::GameObject::Create("note");
    auto* note = noteObject->AddComponent<orvex::Game_Note>();
    engine::GameObject* root = engine::GameObject::Create("bars");
    std::vector<orvex::Visual_NoteChannel*> bars;
    for (int i = 0; i < 3; ++i)
        bars.push_back(engine::GameObject::CreateChild(root, "bar")->AddComponent<orvex::Visual_NoteChannel>());
    auto* controller = root->AddComponent<orvex::Visual_ChannelController>();
    controller->audioPeer = peer;
    controller->parentNote = note;
    // Bands 14 to 16 do not exist in the set of eight, so the analyser is switched to 64 before
    // the controller hands them out.
    peer->_totalBands = AudioPeer::MaxBands::Bands_64;
    peer->ClearBands();
    // The bars are not passed in: the controller reaches them as children of its own object, and
    // gives them consecutive bands in child order.
    controller->Init(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bars[i]->band, 14 + i);
        EXPECT_EQ(bars[i]->parentNote, note);
        bars[i]->_maxScale = 2;
        bars[i]->_startScale = 1;
    }
    // Band 15 belongs to the middle bar. Once the note is active its height becomes 0.5 × 2 + 1 =
    // 2, while x and z stay at 1.
    peer->audioBandBuffer64[15] = 0.5f;
    note->noteIsActive = false;
    Run(1);
    EXPECT_EQ(bars[1]->transform()->localScale(), Vector3(1, 1, 1));
    note->noteIsActive = true;
    Run(1);
    EXPECT_EQ(bars[1]->transform()->localScale(), Vector3(1, 2, 1));

    auto* off = engine::GameObject::Create("off")->AddComponent<orvex::Visual_ChannelController>();
    off->visualizationEnable = false;
    // A disabled controller hides its own object in Init, and needs no analyser, note or bars to
    // do so.
    off->Init(0);
    EXPECT_FALSE(off->gameObject()->activeSelf());
}

}  // namespace
