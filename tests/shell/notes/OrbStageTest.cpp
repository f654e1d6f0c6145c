#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "notes/FlyingScoreBox.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/Util_NoteHitEffectsStack.h"
#include "shell/play/StageFixture.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

class OrbStageTest : public StageTest {
protected:
    void TearDown() override
    {
        StageTest::TearDown();
        PlatformStatus::ResetStatics();
        Game_InfoProvider::VanishMode = 0;
    }
    // The orb sits on the collider's object and its trigger meets it.
    static void Touch(Game_ControllIndicator* orb, engine::GameObject* target)
    {
        orb->transform()->SetPosition(target->transform()->position());
        orb->OnTriggerEnter(*target->GetComponent<engine::Collider>());
    }
    static std::vector<FlyingScoreBox*> ShownRight()
    {
        std::vector<FlyingScoreBox*> shown;
        for (const auto& slot : Util_NoteHitEffectsStack::s_instance->NormalEffectsRight)
            if (slot->activeSelf()) shown.push_back(slot->GetComponent<FlyingScoreBox>());
        return shown;
    }
};

// The player's right hand follows a right note from the moment it is
// released: the stage's own orb meets its contact point through the physics
// step, and the hit shows a pooled effect and pulses that hand only.
TEST_F(OrbStageTest, AHitOnTheStageShowsAnEffectAndPulsesTheHandThatHit)
{
    normalNotes()[4000] = {Note(0, 0, 4 * 20, "n", -1, NT::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    Util_NoteHitEffectsStack* pool = Util_NoteHitEffectsStack::s_instance;
    ASSERT_NE(pool, nullptr);
    for (const auto& slot : pool->NormalEffectsRight) ASSERT_TRUE(slot) << "filled when the driver was enabled";
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    ASSERT_EQ(orb->transform()->parent(), engine::XR::controllerObject(engine::HandSide::Right)->transform());

    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->NoteRef.Type == NT::RightHanded) note = n;
    ASSERT_NE(note, nullptr);
    engine::XRRig* rig = engine::XR::rig();
    engine::XR::device().ClearHaptics();
    bool released = false;
    const bool settled = StepUntil(
        [&] {
            if (note->NoteIsActive()) {
                released = true;
                engine::XR::device().input(engine::HandSide::Right).pose.position =
                    rig->transform()->InverseTransformPoint(note->transform()->position());
            }
            return released && !note->NoteIsActive();
        },
        72 * 8);
    ASSERT_TRUE(settled);
    ASSERT_FALSE(note->NoteWasFailed());

    std::vector<engine::GameObject*> shown;
    for (const auto& slot : pool->NormalEffectsRight)
        if (slot->activeSelf()) shown.push_back(slot.get());
    ASSERT_EQ(shown.size(), 1u);
    FlyingScoreBox* box = shown[0]->GetComponent<FlyingScoreBox>();
    EXPECT_TRUE(box->ScoreObject->activeSelf());
    EXPECT_FALSE(box->scoreField->text().empty());
    for (const auto& slot : pool->NormalEffectsLeft) EXPECT_FALSE(slot->activeSelf());

    const auto& pulses = engine::XR::device().haptics(engine::HandSide::Right);
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].strength, Game_InfoProvider::s_instance->HapticsIntensity());
    EXPECT_FLOAT_EQ(pulses[0].duration, 0.1f);
    EXPECT_TRUE(engine::XR::device().haptics(engine::HandSide::Left).empty());
    EXPECT_GT(orb->rotAxis, 0.5f) << "the model spins after the contact";
}

// On the store headset a rail pulses its holder's controller at the note
// intensity where it is graded (its first contact and its end) and at the
// rail intensity on every contact between; the start shows an effect without
// a number and the end one with the rail's total.
TEST_F(OrbStageTest, ARailVibratesAtTheNoteIntensityWhereItIsGradedAndShowsItsTotalAtTheEnd)
{
    PlatformStatus::SetCurrentVRPlatform(PlatformStatus::VRPlatform::OCULUS);
    Note rail(0, 0, 21 * 20, "n", -1, NT::RightHanded);
    rail.Segments = std::vector<Note::Point>{{0, 0, 21 * 20}, {0, 0, 23 * 20}};
    normalNotes()[21000] = {rail};
    Game_InfoProvider::s_instance->SetHapticsIntensity(0.6f);
    Game_InfoProvider::s_instance->SetHapticsIntensityLine(0.3f);
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    Game_Note* note = d->notesPool.front();
    d->CheckNotesQueue(note->NoteTimeOnMS);
    ASSERT_TRUE(note->NoteIsActive());
    ASSERT_TRUE(note->IsRail());
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    const auto vibration = [] { return engine::XR::device().CurrentVibration(engine::HandSide::Right); };

    const std::vector<Game_NoteContactPoint*>& points = note->contactPoints();
    ASSERT_GE(points.size(), 3u);

    Touch(orb, points[0]->gameObject());
    EXPECT_FLOAT_EQ(vibration(), 0.6f) << "the first contact grades the rail";
    ASSERT_EQ(ShownRight().size(), 1u);
    EXPECT_FALSE(ShownRight()[0]->ScoreObject->activeSelf()) << "no number at a rail's start";
    EXPECT_FALSE(ShownRight()[0]->ScoreObjectEndLine->activeSelf());

    // The segment colliders (the line's own collider template sits at the head).
    for (std::size_t i = 2; i < points.size(); ++i) {
        Touch(orb, points[i]->gameObject());
        EXPECT_FLOAT_EQ(vibration(), 0.3f) << "contact " << i;
    }
    EXPECT_EQ(engine::XR::device().CurrentVibration(engine::HandSide::Left), 0.0f);
    EXPECT_EQ(ShownRight().size(), 1u) << "the contacts between show nothing";

    const int total = note->LineTotalValue();
    ASSERT_NE(note->noteEndPoint(), nullptr);
    Touch(orb, note->noteEndPoint()->gameObject());
    EXPECT_FLOAT_EQ(vibration(), 0.6f) << "the end is a graded contact";
    const std::vector<FlyingScoreBox*> shown = ShownRight();
    ASSERT_EQ(shown.size(), 2u);
    FlyingScoreBox* end = shown[0]->ScoreObjectEndLine->activeSelf() ? shown[0] : shown[1];
    EXPECT_TRUE(end->ScoreObjectEndLine->activeSelf());
    EXPECT_EQ(end->scoreFieldEndLine->text(), std::to_string(total));
    EXPECT_EQ(total, 4000) << "two seconds of a rail worth 2000 a second";
}

// Ahead of the hands the track's perfect window shows a coming note its
// perfect signal and stamps it Perfect; the hand's own grade at the contact
// then decides the hit, so a hand off the note's centre scores Good.
TEST_F(OrbStageTest, ThePerfectWindowAheadOfTheHandsSignalsAComingNoteAndTheHandsGradeDecidesTheHit)
{
    normalNotes()[4000] = {Note(0, 0, 4 * 20, "n", -1, NT::RightHanded)};
    GameControlManager* d = LoadStage();
    ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
    std::vector<std::pair<int, int>> scores;
    d->outcomes.OnScore = [&](const HitResult& hit) { scores.emplace_back(hit.points, static_cast<int>(hit.quality)); };
    Game_Note* note = nullptr;
    for (Game_Note* n : engine::Object::FindObjectsOfType<Game_Note>(true))
        if (n->NoteRef.Type == NT::RightHanded) note = n;
    ASSERT_NE(note, nullptr);
    // Until the window signals it, the note names the signal its kind shares.
    engine::ParticleSystem* shared = note->m_perfectSignal;
    ASSERT_NE(shared, nullptr);
    ASSERT_FALSE(shared->transform()->IsChildOf(note->transform()));
    ASSERT_TRUE(StepUntil([&] { return note->NoteIsActive(); }, 72 * 6));
    EXPECT_EQ(note->CurrContactState(), Game_Note::ContactState::Good) << "as set up";
    EXPECT_FALSE(note->m_perfectSignal->isPlaying());

    // The hands rest beside the track until the note has been signalled.
    Game_ControllIndicator* orb = d->rightControllerIndicator;
    ASSERT_TRUE(StepUntil([&] { return note->m_perfectSignal->isPlaying() || !note->NoteIsActive(); }, 72 * 4));
    ASSERT_TRUE(note->NoteIsActive());
    ASSERT_TRUE(note->m_perfectSignal->transform()->IsChildOf(note->transform())) << "the note's own signal plays";
    EXPECT_EQ(note->m_perfectSignal->gameObject()->name(), "Perfect Signal");
    EXPECT_FALSE(shared->isPlaying()) << "the kind's signal stays still";
    EXPECT_EQ(note->CurrContactState(), Game_Note::ContactState::Perfect) << "stamped by the window";
    EXPECT_GT(note->transform()->position().z, orb->transform()->position().z + 0.2f)
        << "signalled before it came within reach";
    // Then a hand meets it 15 cm off its centre.
    engine::XRRig* rig = engine::XR::rig();
    const bool settled = StepUntil(
        [&] {
            engine::XR::device().input(engine::HandSide::Right).pose.position =
                rig->transform()->InverseTransformPoint(note->transform()->TransformPoint({0.15f, 0, 0}));
            return !note->NoteIsActive();
        },
        72 * 2);
    ASSERT_TRUE(settled);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].second, static_cast<int>(Game_Note::ContactState::Good))
        << "the hand's grade replaced the stamp";
    EXPECT_FALSE(note->NoteWasFailed());
    // Put away, the note gives its copy back and names the kind's signal again.
    ASSERT_TRUE(StepUntil([&] { return !note->gameObject()->activeSelf(); }, 72 * 2));
    EXPECT_EQ(note->m_perfectSignal, shared);
    StepUntil([] { return false; }, 1);
    EXPECT_EQ(note->transform()->Find("Perfect Signal"), nullptr) << "its copy is gone";
}

// In vanish play a rail dims as the hand takes its first contacts and
// brightens back to its full colour as the hand keeps to it; only its own
// line dims, never the kind's material the other rails share. Without vanish
// play, without the colour fill or in rainbow play the rail keeps its colour.
TEST_F(OrbStageTest, ARailInVanishPlayDimsWithItsFirstContactsAndBrightensBackAsTheHandKeepsToIt)
{
    struct Case {
        const char* name;
        int vanish;
        bool fill, rainbow, dims;
    } cases[] = {{"vanish", 1, true, false, true},
                 {"no vanish", 0, true, false, false},
                 {"no colour fill", 1, false, false, false},
                 {"rainbow", 1, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Note rail(0, 0, 21 * 20, "n", -1, NT::RightHanded);
        rail.Segments = std::vector<Note::Point>{{0, 0, 21 * 20}, {0, 0, 24 * 20}};
        normalNotes().clear();
        normalNotes()[21000] = {rail};
        inputs().LineColorFill = c.fill;
        inputs().modifiers.RainbowMode = c.rainbow;
        Game_InfoProvider::VanishMode = c.vanish;
        GameControlManager* d = LoadStage();
        ASSERT_TRUE(StepUntil([&] { return d->isPlaying; }));
        Game_Note* note = d->notesPool.front();
        d->CheckNotesQueue(note->NoteTimeOnMS);
        ASSERT_TRUE(note->IsRail());
        engine::LineRenderer* line = note->GetLine()->lrComp();
        const std::shared_ptr<engine::Material> kind = d->trackController->m_rightHandNote->GetComponent<Game_Note>()
                                                           ->m_railPartTemplate->GetComponent<engine::LineRenderer>()
                                                           ->sharedMaterial();
        ASSERT_TRUE(kind);
        const engine::Color full = note->LineColor;
        ASSERT_GT(full.maxColorComponent(), 0.0f);
        EXPECT_EQ(kind->GetColor("_Color"), full) << "the kind's rails start at the note colour";

        const std::vector<Game_NoteContactPoint*>& points = note->contactPoints();
        ASSERT_GE(points.size(), 8u);
        // The brightness of the rail's line after each contact of the hand.
        std::vector<float> brightness;
        Game_ControllIndicator* orb = d->rightControllerIndicator;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == 1) continue;  // the line's own collider template at the head
            Touch(orb, points[i]->gameObject());
            brightness.push_back(line->sharedMaterial()->GetColor("_Color").maxColorComponent() /
                                 full.maxColorComponent());
        }
        EXPECT_EQ(kind->GetColor("_Color"), full) << "the other rails keep their colour";
        if (!c.dims) {
            for (float b : brightness) EXPECT_FLOAT_EQ(b, 1.0f);
            EXPECT_EQ(note->LineColor, full);
        } else {
            const auto darkest = std::min_element(brightness.begin(), brightness.end());
            EXPECT_LE(*darkest, 0.3f);
            EXPECT_GT(darkest - brightness.begin(), 1) << "it takes a few contacts to dim";
            for (auto b = brightness.begin() + 1; b <= darkest; ++b) EXPECT_LT(*b, *(b - 1));
            for (auto b = darkest + 1; b != brightness.end(); ++b) EXPECT_GE(*b, *(b - 1));
            EXPECT_FLOAT_EQ(brightness.back(), 1.0f) << "back to full by 80 % of the contacts";
            EXPECT_GT(brightness.back(), brightness.front());
            EXPECT_EQ(line->sharedMaterial(), note->vanishMaterialRail) << "the dimming keeps the rail's dissolve";
        }
    }
}

}  // namespace
}  // namespace orvex::testing
