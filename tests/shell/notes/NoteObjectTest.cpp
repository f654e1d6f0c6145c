/*
 * Tests notes, rails, markers and orb contacts against a play driver built from a small chart.
 * Tests that need notes write them into normalNotes(), keyed by time in milliseconds, and only
 * then call Build(), which makes the notes and routes the driver's outcome callbacks into scores,
 * fails and gameOvers. A note becomes active through Release(), through a marker set to Enable, or
 * by stepping the engine until the song reaches it. Marker tests pass colliders straight to
 * EnterExitTrigger, while the beat zone and sweep tests place objects and let a physics step find
 * the contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "notes/BackColliderController.h"
#include "notes/DontGoThroughThings.h"
#include "notes/Game_BeatController.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/Game_SegmentCollision.h"
#include "notes/LineScoreDisplayController.h"
#include "notes/NoteDirection.h"
#include "notes/NoteEnabler.h"
#include "notes/NoteEnablerController.h"
#include "shell/play/StageFixture.h"
#include "stages/Game_TileManager.h"
#include "state/InfoProviderSettings.h"
#include "state/ModifierSelection.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;
using CS = Game_Note::ContactState;

// The track runs at 20 units of z a second, so At(3000) lies at z = 60. Rail uses the same factor,
// which keeps its points in line with its head.
Note At(float ms, NT type = NT::RightHanded) { return Note(0, 0, ms / 1000 * 20, "n", -1, type); }

// A rail from `ms` with `points` points spread to `endMs`.
Note Rail(float ms, float endMs, int points, NT type = NT::RightHanded)
{
    Note note = At(ms, type);
    std::vector<Note::Point> segments;
    for (int i = 0; i < points; ++i) {
        // The first point falls on ms and the last on endMs. At least two points are needed, as a
        // single one would divide zero by zero. Rail(3000, 5000, 11) sets a point every 200 ms, 4
        // units of z apart.
        float t = ms + (endMs - ms) * i / (points - 1);
        segments.push_back({0, 0, t / 1000 * 20});
    }
    note.Segments = segments;
    return note;
}

// gtest builds a new fixture for each test, so the recorded outcomes start empty without a reset.
class NoteObjectTest : public StageTest {
protected:
    GameControlManager* Build()
    {
        GameControlManager* driver = BuildTrack();
        // The callbacks capture the fixture, so they may run only while the test is alive.
        driver->outcomes.OnScore = [this](const HitResult& hit) {
            scores.emplace_back(hit.points, static_cast<int>(hit.quality));
        };
        driver->outcomes.OnComboBreak = [this](const HitMiss&) { ++fails; };
        driver->outcomes.GameOver = [this] { ++gameOvers; };
        return driver;
    }
    // Releases the first note of the queue and returns it.
    static Game_Note* Release(GameControlManager* driver)
    {
        // The note is read before the queue check because the check takes it off the queue;
        // calling Release() again therefore yields the next note. The queue must not be empty.
        Game_Note* note = driver->notesPool.front();
        // Passing the note's own time makes it due at once, without running the song clock.
        driver->CheckNotesQueue(note->NoteTimeOnMS);
        return note;
    }
    // Points and contact state of each hit, in the order they were reported.
    std::vector<std::pair<int, int>> scores;
    int fails = 0, gameOvers = 0;
};

TEST_F(NoteObjectTest, KindsScoreTheirValuesAndFailedSectionsScoreThePlainValue)
{
    struct Case {
        NT type;
        bool sectionFailed;
        int value;
    };
    const Case cases[] = {{NT::RightHanded, false, 1000},    {NT::LeftHanded, false, 1000},
                          {NT::OneHandSpecial, false, 1500}, {NT::BothHandsSpecial, false, 2000},
                          {NT::OneHandSpecial, true, 1000},  {NT::BothHandsSpecial, true, 1000}};
    float ms = 3000;
    for (const Case& c : cases) {
        // One note a second in table order, so that notesPool[i] belongs to cases[i] below.
        normalNotes()[ms] = {At(ms, c.type)};
        ms += 1000;
    }
    GameControlManager* driver = Build();
    // The driver numbers the special sections as the notes are made.
    driver->FailedEventsList = std::vector<int>{};
    // Sections are known by ComboId. Only those of the last two notes are listed, so the same two
    // kinds score 1500 and 2000 in an intact section but 1000 in a failed one.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].sectionFailed) driver->FailedEventsList->push_back(driver->notesPool[i]->NoteRef.ComboId);
    for (const Case& c : cases) {
        Game_Note* note = Release(driver);
        // The state is the same for every case, leaving the kind and the failed section as the
        // only differences.
        note->SetCurrContactState(CS::Perfect);
        note->OnScorePoint(HitHand::None);
        ASSERT_FALSE(scores.empty());
        EXPECT_EQ(scores.back().first, c.value) << static_cast<int>(c.type) << " failed " << c.sectionFailed;
        EXPECT_FALSE(note->NoteIsActive());
        note->OnScorePoint(HitHand::None);  // a second hit does nothing
    }
    // Six hits for six cases; if the repeated OnScorePoint calls counted, there would be twelve.
    EXPECT_EQ(scores.size(), std::size(cases));
}

TEST_F(NoteObjectTest, PassingNoteFailsOnceAndGoesBackToTheWaitingHolder)
{
    normalNotes()[4000] = {At(4000)};
    GameControlManager* driver = Build();
    Game_Note* note = Release(driver);
    ASSERT_TRUE(note->NoteIsActive());
    // False reports the note as passing out of play, so an active note is missed. The repeat finds
    // it already settled and must not add a second fail.
    note->OnEnablerCollision(false);
    note->OnEnablerCollision(false);
    // A late score attempt must not turn a failed note into a hit, hence the empty scores below.
    note->OnScorePoint(false);
    EXPECT_EQ(fails, 1);
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(note->NoteWasFailed());
    // A plain note is put away at once, with no frame stepped; a settled rail stays visible for
    // another second.
    EXPECT_FALSE(note->gameObject()->activeSelf());
    EXPECT_EQ(note->transform()->parent(), driver->trackController->DisabledTrackNotesHolder());
    EXPECT_TRUE(driver->activeListNotes.empty());
}

TEST_F(NoteObjectTest, TheMarkerBehindThePlayerFailsAPassingNoteAndTheEndMarkerEndsTheSong)
{
    normalNotes()[3000] = {At(3000)};
    GameControlManager* driver = Build();
    Game_Note* note = driver->notesPool.front();
    // Here nothing is released by hand: the song itself has to start and carry the note past the
    // player.
    ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
    ASSERT_TRUE(StepUntil([&] { return note->NoteWasFailed(); }, 72 * 6));
    EXPECT_EQ(fails, 1);
    // The marker stands 1.5 m behind the player: the note has just passed it.
    EXPECT_GT(driver->PlayTime(), 3.0f);
    // The bound turns 2 m of travel into time and adds 0.1 s of slack for the frame steps. At a
    // speed of 20, for example, it is 3.0 + 0.1 + 0.1 = 3.2 s.
    EXPECT_LT(driver->PlayTime(), 3.0f + 2.0f / driver->SpeedLevel() + 0.1f);
    ASSERT_TRUE(StepUntil([&] { return gameOvers > 0; }, 72 * 3));
    EXPECT_GT(driver->PlayTime(), driver->trackController->EndMarkerSeconds());
}

TEST_F(NoteObjectTest, RailValueIsItsDurationTimesThePerSecondValueHalvesToEven)
{
    struct Case {
        float seconds;
        int perSecond;  // 0: the value Init gives
        int total;
    };
    // At 2000 a second, 2.25 s gives 4500, while 0.4 s gives 2000 and not 800: a rail under a
    // second still earns a full second. With 2 a second, 2.5 rounds to 2 and 3.5 to 4, both to the
    // even neighbour.
    const Case cases[] = {{0.4f, 0, 2000}, {2.25f, 0, 4500}, {1.25f, 2, 2}, {1.75f, 2, 4}};
    normalNotes()[3000] = {Rail(3000, 4000, 3)};
    GameControlManager* driver = Build();
    Game_Note* rail = driver->notesPool.front();
    for (const Case& c : cases) {
        // The duration is written directly, so the length of the rail in the chart has no bearing
        // on the totals.
        rail->_durationOnSeconds = c.seconds;
        // The override stays on the rail for later cases, so the cases that rely on the value from
        // Init must come first in the table.
        if (c.perSecond) rail->m_noteValueRail = c.perSecond;
        EXPECT_EQ(rail->LineTotalValue(), c.total) << c.seconds;
    }
}

TEST_F(NoteObjectTest, RailCountsSegmentsPlusTwoAndScoresOnlyFromEightyPerCent)
{
    // 11 points: 10 segment colliders, 12 in all.
    normalNotes()[3000] = {Rail(3000, 5000, 11)};
    normalNotes()[8000] = {Rail(8000, 10000, 11)};
    GameControlManager* driver = Build();
    // The limit lies between the two counts: 80 % of 12 is 9.6, so ten contacts score and nine
    // fail.
    for (int counted : {10, 9}) {
        Game_Note* rail = Release(driver);
        ASSERT_TRUE(rail->HasLongSegment());
        EXPECT_EQ(rail->totalColliders, 12);
        // Fixing the duration makes the total predictable: 2 s at 2000 a second is 4000.
        rail->_durationOnSeconds = 2;
        for (int i = 0; i < counted; ++i) rail->UpdateLineContactCount();
        rail->OnEnablerCollision(false);  // its enabler passing settles nothing
        EXPECT_TRUE(rail->NoteIsActive());
        ASSERT_NE(rail->noteEndPoint(), nullptr);
        rail->noteEndPoint()->DoTrigger();
        rail->noteEndPoint()->DoTrigger();  // the end point passing again during the removal delay
        // Settling and removal are separate: the rail stops being active immediately, while its
        // object lingers.
        EXPECT_FALSE(rail->NoteIsActive());
        EXPECT_TRUE(rail->gameObject()->activeSelf()) << "removed 1 s after it is settled";
        // The two waits bracket the one-second delay: about 0.9 s ends before it and about 1.1 s
        // after it. The casts drop part of a frame, which the margins absorb.
        engine::Runtime::StepFrames(static_cast<int>(0.9 / FRAME), FRAME);
        EXPECT_TRUE(rail->gameObject()->activeSelf());
        engine::Runtime::StepFrames(static_cast<int>(0.2 / FRAME), FRAME);
        EXPECT_FALSE(rail->gameObject()->activeSelf());
    }
    ASSERT_EQ(scores.size(), 1u) << "83 % scores, 75 % fails";
    // The rail pays its full total although only ten of its twelve colliders were touched.
    EXPECT_EQ(scores[0].first, 4000);
    EXPECT_EQ(fails, 1);
}

// The rails of a kind copy their segments from one original they share, so a
// rail carries only the segments it counts, each telling its own rail.
TEST_F(NoteObjectTest, RailsCopyTheirSegmentsFromOneSharedOriginalAndEachSegmentTellsItsOwnRail)
{
    normalNotes()[3000] = {Rail(3000, 5000, 11)};
    normalNotes()[8000] = {Rail(8000, 10000, 11)};
    GameControlManager* driver = Build();
    ASSERT_EQ(driver->notesPool.size(), 2u);
    // The first rail's original is the reference; the loop compares addresses, so an equal but
    // separate copy would not pass.
    const engine::GameObject* original = driver->notesPool[0]->GetLine()->colliderGO.get();
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->isTemplate());
    for (Game_Note* rail : driver->notesPool) {
        Game_LineWaveCustom* line = rail->GetLine();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->colliderGO.get(), original);
        EXPECT_EQ(line->ringsWrap(), nullptr) << "no rings, no holder";
        engine::Transform* holder = line->collidersObject()->transform();
        // Eleven points make ten segments. An eleventh child would mean that the original itself
        // had been left under the holder.
        ASSERT_EQ(holder->childCount(), 10u) << "the segments it counts, nothing else";
        for (std::size_t i = 0; i < holder->childCount(); ++i) {
            auto* point = holder->GetChild(i)->GetComponent<Game_NoteContactPoint>();
            ASSERT_NE(point, nullptr);
            // Copies of one original start out alike, so each must be pointed at its own rail;
            // otherwise its contacts would be counted for another one.
            EXPECT_EQ(point->parentNote, rail);
        }
    }
}

TEST_F(NoteObjectTest, AnOrbsFirstTouchOfARailSegmentLightsTheRailAndTheSegmentRestsHalfASecondAfterItLeaves)
{
    normalNotes()[3000] = {Rail(3000, 5000, 11)};
    GameControlManager* driver = Build();
    Game_Note* rail = Release(driver);
    Game_LineWaveCustom* line = rail->GetLine();
    ASSERT_NE(line, nullptr);
    std::vector<Game_SegmentCollision*> segments;
    // Passing true also collects inactive children, which the next line filters out.
    for (Game_SegmentCollision* s : line->gameObject()->GetComponentsInChildren<Game_SegmentCollision>(true))
        if (s->gameObject()->activeInHierarchy()) segments.push_back(s);
    ASSERT_FALSE(segments.empty()) << "each segment collider carries one";
    Game_SegmentCollision* segment = segments.front();
    auto* orb = engine::GameObject::Create("Orb");
    // The tag and a sphere are enough to act as an orb here; no Game_ControllIndicator is
    // attached.
    orb->SetTag("ControllIndicator");
    auto* orbCollider = orb->AddComponent<engine::SphereCollider>();
    // The gradient is reset first, so that the two colour keys checked below come from the touch.
    line->lrComp()->colorGradient = engine::Gradient{};
    // The message is delivered directly, so the orb need not be moved onto the segment.
    engine::SendTriggerMessage(*segment->gameObject(), engine::TriggerMessage::Enter, *orbCollider);
    EXPECT_TRUE(segment->wasTriggered);
    ASSERT_EQ(line->lrComp()->colorGradient.colorKeys.size(), 2u);
    EXPECT_EQ(line->lrComp()->colorGradient.colorKeys[0].color, engine::Color::white);
    engine::SendTriggerMessage(*segment->gameObject(), engine::TriggerMessage::Exit, *orbCollider);
    // The waits of 0.4 s and 0.2 s fall on either side of the half second, counted from the exit
    // and not from the first touch.
    engine::Runtime::StepFrames(static_cast<int>(0.4 / FRAME), FRAME);
    EXPECT_TRUE(segment->segmentIsActive);
    engine::Runtime::StepFrames(static_cast<int>(0.2 / FRAME), FRAME);
    EXPECT_FALSE(segment->segmentIsActive) << "half a second after the orb left";
}

TEST_F(NoteObjectTest, ThirtyFirstFailedSegmentInARowBlinksTheRail)
{
    normalNotes()[3000] = {Rail(3000, 5000, 3)};
    GameControlManager* driver = Build();
    Game_Note* rail = Release(driver);
    // The count goes to 30, back to 29 with the touched segment, then to 30 again, and the rail
    // still has its colour. The following failure blinks it and takes the completion bonus from
    // 1500 to 0, while the count stays at 30.
    for (int i = 0; i < 30; ++i) rail->DoLineColorBlink();
    rail->UpdateLineContactCount();  // a touched segment earns one back
    rail->DoLineColorBlink();
    EXPECT_FALSE(rail->wasColorBlinked);
    EXPECT_EQ(rail->m_maxCompletionBonus, 1500);
    rail->DoLineColorBlink();
    EXPECT_TRUE(rail->wasColorBlinked);
    EXPECT_EQ(rail->m_maxCompletionBonus, 0);
    rail->DoLineColorBlink();
    EXPECT_EQ(rail->totalContinousSegmetsFail, 30) << "a blinked rail counts no more";
}

TEST_F(NoteObjectTest, LowPointsRailEndsBad)
{
    normalNotes()[3000] = {Rail(3000, 5000, 2)};
    GameControlManager* driver = Build();
    Game_Note* rail = Release(driver);
    rail->LowPointsLine = true;
    // All colliders are touched, so the rail cannot fail for lack of contact and only
    // LowPointsLine can account for the Bad state.
    for (int i = 0; i < static_cast<int>(rail->totalColliders); ++i) rail->UpdateLineContactCount();
    // This is the end reached by an orb; the marker's way of ending a rail is DoTrigger on the end
    // point.
    rail->OnEndPointFromIndicator(HitHand::None, 0);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].second, static_cast<int>(CS::Bad));
}

// ---------------------------------------------------------------- markers

class MarkerTest : public NoteObjectTest {
protected:
    // Makes a Disable marker that listens to every tag used in these tests; a test narrows
    // m_targetTag or changes m_action afterwards. With rearm set, the marker switches passing
    // contact points back on instead of counting them as failed segments.
    NoteEnablerController* Marker(GameControlManager* driver, bool rearm = false)
    {
        auto* object = engine::GameObject::Create("Marker");
        auto* marker = object->AddComponent<NoteEnablerController>();
        marker->m_gameManager = driver;
        marker->removeLongLineOnMiss = rearm;
        marker->m_action = NoteEnablerController::Action::Disable;
        marker->m_targetTag = {"EnablerPoint",  "ContactPoint", "StartPoint",       "EndPoint",     "EndMarker",
                               "SectionMarker", "StageTile",    "DisableOnContact", "WallObstacles"};
        return marker;
    }
    // The object carries a tag and a sphere but no note component, so a marker can learn nothing
    // from it except its tag.
    static engine::Collider* Tagged(const char* tag)
    {
        auto* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return object->AddComponent<engine::SphereCollider>();
    }
    // Callers dereference the result, so the component must sit on an object that has a collider.
    static engine::Collider* ColliderOf(engine::Component* c)
    {
        return c->gameObject()->GetComponent<engine::Collider>();
    }
};

TEST_F(MarkerTest, DispatchByTag)
{
    normalNotes()[3000] = {At(3000)};
    normalNotes()[4000] = {Rail(4000, 6000, 3)};
    GameControlManager* driver = Build();
    Game_Note* single = Release(driver);
    Game_Note* rail = Release(driver);
    NoteEnablerController* marker = Marker(driver);

    // Not listed: ignored.
    marker->m_targetTag = {"EnablerPoint"};
    // The same untouched point adds a failed segment further down, where its tag is listed.
    marker->EnterExitTrigger(*ColliderOf(rail->contactPoints()[0]));
    EXPECT_EQ(rail->totalContinousSegmetsFail, 0);
    marker = Marker(driver);

    marker->EnterExitTrigger(*ColliderOf(single->noteEnabler()));
    EXPECT_EQ(fails, 1) << "Disable: the note passed";

    auto* off = Tagged("DisableOnContact");
    marker->EnterExitTrigger(*off);
    EXPECT_FALSE(off->gameObject()->activeSelf());

    // Read before the tile passes because the index is shared and wraps after three tiles: from 2
    // the next is 0.
    const int nextTile = Game_TileManager::CurrentIndex();
    marker->EnterExitTrigger(*Tagged("StageTile"));
    EXPECT_EQ(Game_TileManager::CurrentIndex(), (nextTile + 1) % 3) << "a passing tile recycles the next one";

    marker->EnterExitTrigger(*Tagged("EndMarker"));
    EXPECT_EQ(gameOvers, 1);

    // An untouched contact point passing is a failed segment.
    marker->EnterExitTrigger(*ColliderOf(rail->contactPoints()[0]));
    EXPECT_EQ(rail->totalContinousSegmetsFail, 1);

    // The end point settles the rail (no contacts: failed).
    marker->EnterExitTrigger(*ColliderOf(rail->noteEndPoint()));
    EXPECT_FALSE(rail->NoteIsActive());
    // One fail comes from the single note and one from the rail. The failed segment in between
    // raised only the rail's own count.
    EXPECT_EQ(fails, 2);
}

TEST_F(MarkerTest, EnableMarkerReleasesAndContactPointsAreReArmedWhereSetSo)
{
    normalNotes()[9000] = {At(9000)};
    // The chart is ordered by time, not by insertion, so this rail is released first and the note
    // at 9000 is left at the front of the queue.
    normalNotes()[4000] = {Rail(4000, 6000, 3)};
    GameControlManager* driver = Build();
    Game_Note* rail = Release(driver);
    Game_Note* note = driver->notesPool.front();
    NoteEnablerController* enable = Marker(driver);
    enable->m_action = NoteEnablerController::Action::Enable;
    // The note has not been released, so its object is switched on by hand; the marker's Enable
    // action then has to make the note active.
    note->gameObject()->SetActive(true);
    enable->EnterExitTrigger(*ColliderOf(note->noteEnabler()));
    EXPECT_TRUE(note->NoteIsActive());

    NoteEnablerController* rearm = Marker(driver, true);
    Game_NoteContactPoint* point = rail->contactPoints()[0];
    // An inactive point is one that has already been touched.
    point->isActive = false;
    rearm->EnterExitTrigger(*ColliderOf(point));
    EXPECT_TRUE(point->IsActive()) << "inactive point switched on";
    // The point is active on this second pass. A marker without re-arming would count that as a
    // failed segment.
    rearm->EnterExitTrigger(*ColliderOf(point));
    EXPECT_TRUE(point->IsActive());
    EXPECT_EQ(rail->totalContinousSegmetsFail, 0) << "re-arming counts nothing";

    // Without re-arming an inactive (touched) point passes with no effect.
    NoteEnablerController* plain = Marker(driver);
    point->isActive = false;
    plain->EnterExitTrigger(*ColliderOf(point));
    EXPECT_EQ(rail->totalContinousSegmetsFail, 0);
}

TEST_F(MarkerTest, PendingRailStartMissIsReportedOnceAndSectionMarkersConsumeTheStep)
{
    normalNotes()[4000] = {Rail(4000, 6000, 3)};
    GameControlManager* driver = Build();
    Game_Note* rail = Release(driver);
    NoteEnablerController* marker = Marker(driver);
    auto* start = engine::GameObject::Create("Start");
    start->SetTag("StartPoint");
    // The parent is the only link between this start point and the rail whose failure count rises
    // below.
    start->transform()->SetParent(rail->transform(), false);
    auto* startCollider = start->AddComponent<engine::SphereCollider>();
    start->AddComponent<Game_LineWaveCustom>();

    marker->EnterExitTrigger(*startCollider);
    EXPECT_EQ(rail->totalContinousSegmetsFail, 1);
    // The pending rail is cleared once its miss is reported; left in place, the next event would
    // report it again.
    EXPECT_EQ(marker->lineWaveCustom, nullptr);
    // Later events that set nothing else do not report the miss again.
    marker->EnterExitTrigger(*Tagged("StageTile"));
    marker->EnterExitTrigger(*Tagged("WallObstacles"));
    EXPECT_EQ(rail->totalContinousSegmetsFail, 1);
    EXPECT_TRUE(marker->isAWall);

    // Priority: a section marker pending with a start point takes the step.
    marker->sectionMarker = Tagged("SectionMarker")->gameObject();
    // Both fields are filled by hand to create the state where two things are pending at once.
    marker->lineWaveCustom = start->GetComponent<Game_LineWaveCustom>();
    marker->EnablerTrigger();
    // One call handles one pending item: the section marker is consumed and the start point waits
    // for the next call.
    EXPECT_EQ(marker->sectionMarker, nullptr);
    EXPECT_NE(marker->lineWaveCustom, nullptr);
    EXPECT_EQ(rail->totalContinousSegmetsFail, 1);
    // An uncached enabler yields nothing; the pending rail is handled instead.
    marker->EnterExitTrigger(*Tagged("EnablerPoint"));
    EXPECT_EQ(rail->totalContinousSegmetsFail, 2);
}

TEST_F(MarkerTest, SpinMarkersLiveOnlyInSpinPlay)
{
    struct Case {
        int spin;
        bool forRotation;
        bool active;
    };
    // A marker stays active exactly when its own setting matches the play: a spin marker with a
    // non-zero mode, an ordinary one with mode 0.
    const Case cases[] = {{0, false, true}, {0, true, false}, {2, true, true}, {2, false, false}};
    GameControlManager* driver = Build();
    for (const Case& c : cases) {
        // The stage's markers wake before the driver reads the play's
        // inputs: the settings object decides, whatever the driver's copy says.
        inputs().RotationModeEnabled = 0;
        ModifierSelection::SetRotationModeEnabled(static_cast<RotationMode>(c.spin));
        auto* object = engine::GameObject::Create("Marker");
        // The object is kept inactive while the fields are filled, so the marker wakes with
        // enabledForRotationMode already set. Set later, the flag would come too late for the
        // decision it makes on waking.
        object->SetActive(false);
        auto* marker = object->AddComponent<NoteEnablerController>();
        marker->m_gameManager = driver;
        marker->enabledForRotationMode = c.forRotation;
        object->SetActive(true);
        // The marker switches off its own object as it wakes, so activeSelf can be false right
        // after SetActive(true).
        EXPECT_EQ(object->activeSelf(), c.active) << c.spin << c.forRotation;
        EXPECT_EQ(marker->markerEnabled, c.active);
    }
}

// ---------------------------------------------------------------- contact points and colliders

TEST_F(NoteObjectTest, BeatZoneStampsItsStateAndAnOrbGradeReplacesIt)
{
    normalNotes()[4000] = {At(4000)};
    GameControlManager* driver = Build();
    Game_Note* note = Release(driver);
    auto* zoneObject = engine::GameObject::Create("Zone");
    // Inactive until the state, collider and position are in place, so the zone first comes alive
    // fully set up.
    zoneObject->SetActive(false);
    auto* zone = zoneObject->AddComponent<Game_BeatController>();
    zone->m_gameManager = driver;
    zone->m_state = CS::Safe;
    zoneObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // A kinematic body is not moved by the simulation, so the zone stays where it is put on the
    // note.
    zoneObject->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    zoneObject->transform()->SetPosition(note->noteEnabler()->transform()->position());
    zoneObject->SetActive(true);
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(zone->note, note);
    EXPECT_EQ(note->CurrContactState(), CS::Safe);
    // The last writer wins: a grade given after the zone's stamp replaces it.
    note->SetCurrContactState(CS::Good);
    EXPECT_EQ(note->CurrContactState(), CS::Good);
    // An id that belongs to no known note gives null.
    EXPECT_EQ(zone->GetNote(12345), nullptr);

    zone->m_state = CS::Perfect;
    // The lookup goes by the instance id of the enabler's object, not that of the note's object.
    EXPECT_EQ(zone->GetNote(note->noteEnabler()->gameObject()->GetInstanceID()), note);
}

TEST(NoteDirectionTest, AnglesAndNormalizeAngle)
{
    struct Case {
        float in, out;
    };
    // Whole turns are added or removed until the angle fits: -405 + 720 = 315 and 725 - 720 = 5.
    // Both ends of the range are kept, so 720 becomes 360 and not 0, while 0 stays 0.
    for (Case c : {Case{-45, 315}, Case{720, 360}, Case{360, 360}, Case{0, 0}, Case{-405, 315}, Case{725, 5}})
        EXPECT_FLOAT_EQ(NoteDirection::NormalizeAngle(c.in), c.out) << c.in;
    // Chart directions Right … RightTop step by −45°: Bottom (3) is type 2, at 270°.
    const float expected[] = {0, 315, 270, 225, 180, 135, 90, 45};
    // The angle is 360 - 45 × type, with type 0 at 0; type 3, for instance, gives 225.
    for (int type = 0; type < 8; ++type) EXPECT_FLOAT_EQ(NoteDirection::AngleFor(type), expected[type]) << type;
    const engine::Color parent(1, 0, 0, 1);
    // The limit is inclusive: 30 degrees from the target keeps the parent's colour, 31 degrees
    // turns the pointer white.
    EXPECT_EQ(NoteDirection::PointerColor(100, 70, parent), parent);
    EXPECT_EQ(NoteDirection::PointerColor(100, 69, parent), engine::Color::white);
}

TEST_F(NoteObjectTest, AReleasedDirectionalNoteShowsItsArrowTurnedToItsDirectionAndPlaysItsIntro)
{
    InfoProviderSettings::SetDirectionalNotes(true);
    Note bottom(0.45f, 0, 100, "down", -1, NT::RightHanded);
    bottom.Direction = Note::NoteDirection::Bottom;
    // The depth of 100 matches the key: 5 s at 20 units a second. The plain note at 6 s lies at
    // 120 for the same reason.
    normalNotes()[5000] = {bottom};
    normalNotes()[6000] = {Note(0.45f, 0, 120, "plain", -1, NT::RightHanded)};
    GameControlManager* driver = Build();
    Game_Note* note = Release(driver);
    ASSERT_NE(note->m_directionObject, nullptr) << "the stage's note templates carry the arrow";
    EXPECT_TRUE(note->m_directionObject->activeInHierarchy());
    auto* arrow = note->m_directionObject->GetComponent<NoteDirection>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->DirectionType, 2);
    EXPECT_FLOAT_EQ(arrow->TargetAngle, 270);
    EXPECT_FALSE(arrow->IntroComplete) << "the pointer is still coming in";
    // Enough frames for the pointer to finish coming in, after which it rests at local x = 0.
    for (int i = 0; i < 72; ++i) engine::Runtime::Step(FRAME);
    EXPECT_TRUE(arrow->IntroComplete);
    EXPECT_NEAR(arrow->IndicatorRenderer->transform()->localPosition().x, 0, 1e-4f) << "in its place";

    Game_Note* plain = Release(driver);
    EXPECT_FALSE(plain->m_directionObject->activeSelf()) << "a note without a direction shows none";
}

TEST_F(NoteObjectTest, AnArrowWithoutAnOrbFollowsTheHandTheRunningSectionAllows)
{
    using AC = PlayDriverView::AllowedControl;
    struct Case {
        AC allowed;
        bool left;
    };
    GameControlManager* driver = Build();
    driver->isOnSpecialMode = true;
    // Both resolves to the right hand, so the left indicator is followed only where the section
    // allows the left hand alone.
    for (const Case c : {Case{AC::Left, true}, Case{AC::Right, false}, Case{AC::Both, false}}) {
        SCOPED_TRACE(static_cast<int>(c.allowed));
        driver->allowedControl = c.allowed;
        // The arrow is given no indicator; it has to pick one itself during the steps below.
        auto* arrow = engine::GameObject::Create("Arrow")->AddComponent<NoteDirection>();
        arrow->gameManager = driver;
        arrow->IntroComplete = true;
        for (int i = 0; i < 3; ++i) engine::Runtime::Step(FRAME);  // a physics step among them
        EXPECT_EQ(arrow->indicatorTarget, c.left ? driver->leftControllerIndicator : driver->rightControllerIndicator);
    }
}

TEST_F(NoteObjectTest, HidingCollidersHideTaggedNotesWithoutScoring)
{
    // No driver or stage is needed here; the test uses only objects it creates after the reset.
    engine::ResetEngine();
    auto* note = engine::GameObject::Create("Note");
    note->SetTag("Note");
    auto* noteCollider = note->AddComponent<engine::SphereCollider>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SphereCollider>();
    auto* back = engine::GameObject::Create("Back")->AddComponent<BackColliderController>();
    // The untagged object goes first to show that the tag, not the contact, decides what is
    // hidden.
    engine::SendTriggerMessage(*back->gameObject(), engine::TriggerMessage::Enter, *other);
    EXPECT_TRUE(other->gameObject()->activeSelf());
    engine::SendTriggerMessage(*back->gameObject(), engine::TriggerMessage::Enter, *noteCollider);
    EXPECT_FALSE(note->activeSelf());

    // Shown again so that the second way of hiding it, through the hand's collider, starts from a
    // visible note.
    note->SetActive(true);
    auto* hand = engine::GameObject::Create("Hand")->AddComponent<ControllerNoteCollider>();
    hand->leftHand = true;
    hand->DisableNote(note);
    EXPECT_FALSE(note->activeSelf());
    const auto& pulses = engine::XR::device().haptics(engine::HandSide::Left);
    // A single pulse in total also shows that hiding the note through BackColliderController did
    // not pulse the left hand.
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_FLOAT_EQ(pulses[0].strength, 0.5f);
    EXPECT_FLOAT_EQ(pulses[0].duration, 0.2f);
    EXPECT_FLOAT_EQ(pulses[0].interval, 0.05f);
}

TEST_F(NoteObjectTest, SweepHandsTheSkippedOrbTheContactItMissed)
{
    engine::ResetEngine();
    auto* orb = engine::GameObject::Create("Right Indicator");
    auto* orbCollider = orb->AddComponent<engine::SphereCollider>();
    orbCollider->SetIsTrigger(true);
    // Together with the contact's radius of 0.15 this gives the reach of 0.21 used at the end of
    // the test.
    orbCollider->SetRadius(0.06f);
    auto* handler = orb->AddComponent<Game_ControllIndicator>();

    auto* note = engine::GameObject::Create("Contact");
    note->transform()->SetPosition(engine::Vector3(0, 0, 2));
    note->AddComponent<engine::SphereCollider>()->SetRadius(0.15f);
    auto* sweep = note->AddComponent<DontGoThroughThings>();
    sweep->myEvenHandlerRight = handler;
    // The ray looks on the orbs' layer only; the orb must still be found there.
    orb->SetLayer(8);
    // The mask is taken from the orb's layer, so this must follow SetLayer: layer 8 gives the
    // single bit 1 << 8.
    sweep->AimAtOrbs();
    EXPECT_EQ(sweep->layerMask, 1u << 8);
    engine::Runtime::Step(FRAME);
    // The smallest extent is the sphere's radius. The next move, 0.1 m, is shorter than that,
    // while the jump after it covers 2.9 m in one step.
    EXPECT_NEAR(sweep->minimumExtent, 0.15f, 1e-5f);

    note->transform()->SetPosition(engine::Vector3(0, 0, 1.9f));  // short move, nothing in its way
    engine::Runtime::Step(FRAME);
    note->transform()->SetPosition(engine::Vector3(0, 0, -1));  // jumps over the orb
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(sweep->sweptContacts, 1);
    note->transform()->SetPosition(engine::Vector3(0, 0, -3));  // the orb is behind it now
    engine::Runtime::Step(FRAME);
    EXPECT_EQ(sweep->sweptContacts, 1);

    // Beside the ray, yet within the two spheres' reach (0.21), the jump meets
    // the orb all the same; further aside it does not.
    // One physics step a move.
    const double step = engine::Time::fixedDeltaTime();
    for (auto [aside, met] : {std::pair{0.15f, 1}, std::pair{0.3f, 0}}) {
        // The way back leads through x = 1 to keep clear of the orb. From (0.15, -1) the straight
        // path to (1, 2) passes about 0.42 m from it, beyond the reach of 0.21.
        note->transform()->SetPosition(engine::Vector3(1, 0, 2));
        engine::Runtime::Step(step);
        note->transform()->SetPosition(engine::Vector3(aside, 0, 2));
        engine::Runtime::Step(step);
        // Read after the two positioning moves, so that only the jump itself is measured.
        const int before = sweep->sweptContacts;
        note->transform()->SetPosition(engine::Vector3(aside, 0, -1));
        engine::Runtime::Step(step);
        EXPECT_EQ(sweep->sweptContacts - before, met) << aside << " m aside";
    }
}

TEST_F(NoteObjectTest, RailScoreLabelsFollowTheKindAndTheHoldingHand)
{
    normalNotes()[3000] = {Rail(3000, 5000, 3, NT::OneHandSpecial)};
    normalNotes()[6000] = {Rail(6000, 8000, 3, NT::BothHandsSpecial)};
    // Red, green, blue and alpha as pairs of hex digits: this one becomes (0, 1, 0, 1) and the Bad
    // colour (1, 0, 0, 1) in the checks below.
    inputs().DefaultGoodPointsColor = "00FF00FF";
    inputs().DefaultBadPointsColor = "FF0000FF";
    GameControlManager* driver = Build();
    // The stage's own labels, hidden until a rail scores.
    LineScoreDisplayController* display = LineScoreDisplayController::s_instance;
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->LeftLineScoreHolder->activeSelf());
    EXPECT_FALSE(display->RightLineScoreHolder->activeSelf());

    Game_Note* oneHand = Release(driver);
    oneHand->_durationOnSeconds = 2;
    oneHand->UpdateLineContactCount();  // no holder yet: nothing shows
    // Scores are only added up here, so a sum of zero means that neither side has shown anything.
    EXPECT_EQ(display->currentLeftScore + display->currentRightScore, 0);
    // From here on the rail counts as held by the left hand, and its contacts go to the left label
    // alone.
    oneHand->noteCurrentController = Game_Note::leftControllerAlias;
    oneHand->UpdateLineContactCount();
    const int segment = oneHand->m_segementValue;
    // A contact is worth the rail's total divided by its colliders, rounded half to even in the
    // default rounding mode. Three points give two segments and so four colliders.
    EXPECT_EQ(segment, static_cast<int>(std::nearbyint(oneHand->LineTotalValue() / oneHand->totalColliders)));
    EXPECT_EQ(display->currentLeftScore, segment);
    EXPECT_EQ(display->currentRightScore, 0);
    EXPECT_TRUE(display->LeftLineScoreHolder->activeSelf());
    EXPECT_EQ(display->LeftScoreField->text(), std::to_string(segment));
    EXPECT_EQ(display->LeftScoreField->color(), engine::Color(0, 1, 0, 1))
        << "a Good rail takes the Good prompt colour";

    // No controller is set on this rail; its kind alone sends the value to both labels.
    Game_Note* twoHand = Release(driver);
    twoHand->UpdateLineContactCount();
    EXPECT_EQ(display->currentRightScore, twoHand->m_segementValue) << "both sides";
    // The left label is not cleared between rails: it adds this contact to the one from the first
    // rail.
    EXPECT_EQ(display->currentLeftScore, segment + twoHand->m_segementValue);
    twoHand->LowPointsLine = true;
    twoHand->UpdateLineContactCount();
    EXPECT_EQ(display->RightScoreField->color(), engine::Color(1, 0, 0, 1)) << "a low-points rail shows as Bad";
    // The labels' scene-wide instance outlives an engine reset otherwise.
    LineScoreDisplayController::s_instance = nullptr;
}

}  // namespace
}  // namespace orvex::testing
