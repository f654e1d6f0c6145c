/*
 * Drives section markers and the song event manager by direct calls instead of running physics.
 * Build lays one note and returns the control manager, Marker ties a marker to that manager, and
 * Pass hands it the collider of the note's enabler. Build has to run first, since both the manager
 * and the pooled note come from it. The event test needs no track: it sends reports to an event
 * manager and follows its index, success count and marks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "notes/Game_Note.h"
#include "notes/Game_SectionMaker.h"
#include "notes/NoteEnabler.h"
#include "shell/play/StageFixture.h"

namespace orvex::testing {
namespace {

class SectionMarkerTest : public StageTest {
protected:
    GameControlManager* Build()
    {
        normalNotes()[30000] = {Note(0, 0, 30 * 20, "n", -1, Note::NoteType::RightHanded)};
        return BuildTrack();
    }
    static Game_SectionMaker* Marker(GameControlManager* d, const std::string& kind, int index = 4)
    {
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<Game_SectionMaker>();
        marker->MarkerID = kind;
        marker->EventIndex = index;
        marker->GameManager = d;
        return marker;
    }
    static void Pass(Game_SectionMaker* marker, Game_Note* note)
    {
        marker->OnTriggerEnter(*note->noteEnabler()->gameObject()->GetComponent<engine::SphereCollider>());
    }
};

TEST_F(SectionMarkerTest, KnownKindsLabelThePassingNoteOnceAndOthersStay)
{
    struct Case {
        const char* kind;
        bool end;
        int event;
        int labels;
        bool staysActive;
    };
    // Kinds match by exact case: End_Special ends up like the unknown flash_low, with the note
    // unchanged and the marker still active. The markers carry index 4, so an event of 4 shows
    // that the index reached the note, while hand_special leaves it at 0 and moves the label index
    // to 1.
    const Case cases[] = {
        {"end_special", true, 4, 0, false},  {"end_special2", true, 4, 0, false},  {"event_note", false, 4, 0, false},
        {"event_note2", false, 4, 0, false}, {"hand_special", false, 0, 1, false}, {"End_Special", false, 0, 0, true},
        {"flash_low", false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each row needs a fresh stage, or the label index and note flags of one row would carry
        // into the next. TearDown comes first because gtest has already run SetUp.
        TearDown();
        SetUp();
        GameControlManager* d = Build();
        Game_Note* note = d->notesPool.front();
        note->isEndSpecialNote = false;
        Game_SectionMaker* marker = Marker(d, c.kind);
        ASSERT_NE(marker->policy, nullptr);
        Pass(marker, note);
        // A marker of an unknown kind still records the note it met.
        EXPECT_EQ(marker->HittedNote, note);
        EXPECT_EQ(note->isEndSpecialNote, c.end);
        EXPECT_EQ(note->belongsToEvent, c.event);
        EXPECT_EQ(d->currentLabelIndex, c.labels);
        EXPECT_EQ(marker->gameObject()->activeSelf(), c.staysActive);
    }
}

TEST_F(SectionMarkerTest, ColliderWithoutTheEnablerTagIsIgnored)
{
    GameControlManager* d = Build();
    Game_SectionMaker* marker = Marker(d, "end_special");
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SphereCollider>();
    marker->OnTriggerEnter(*other);
    EXPECT_EQ(marker->HittedNote, nullptr);
    EXPECT_TRUE(marker->gameObject()->activeSelf());
}

TEST_F(SectionMarkerTest, SongEventsCarryScaledValuesAndCycle)
{
    auto* manager = engine::GameObject::Create("Events")->AddComponent<Game_SongEventManager>();
    EXPECT_EQ(manager->GetCurrentEvent(), nullptr);
    EXPECT_FALSE(manager->GetEventStatusByIndex(0));
    manager->SetCurrentEventStatus(true);  // an empty list takes no report
    EXPECT_EQ(manager->GetNumberOfCompleteEvents(), 0);

    std::vector<Game_SongEvent*> events;
    for (int i = 0; i < 3; ++i) {
        auto* e = engine::GameObject::Create("Event")->AddComponent<Game_SongEvent>();
        e->m_sucessMark = engine::GameObject::Create("Ok");
        e->m_failMark = engine::GameObject::Create("Fail");
        e->ResetStatus();
        manager->AddEvent(e, 10);
        events.push_back(e);
    }
    // The base value of 10 is multiplied by the event's place counted from one: 10 * 1, 10 * 2, 10
    // * 3.
    EXPECT_EQ(events[0]->EventValue(), 10);
    EXPECT_EQ(events[1]->EventValue(), 20);
    EXPECT_EQ(events[2]->EventValue(), 30);

    // A report goes to the current event and then moves the index on, be it true or false: 0 to 1
    // to 2.
    manager->SetCurrentEventStatus(true);
    manager->SetCurrentEventStatus(false);
    EXPECT_EQ(manager->GetCurrentEventIndex(), 2);
    EXPECT_EQ(manager->GetNumberOfCompleteEvents(), 1) << "a false report counts no success";
    EXPECT_FALSE(events[1]->m_sucessMark->activeSelf());
    EXPECT_TRUE(events[1]->m_failMark->activeSelf());
    manager->SetCurrentEventStatus(true);
    EXPECT_EQ(manager->GetCurrentEventIndex(), 0);
    // The index has wrapped from 2 to 0, so this report replaces the first event's earlier success
    // and leaves the second event, worth 20, as the current one.
    manager->SetCurrentEventStatus(false);
    EXPECT_FALSE(events[0]->EventStatus()) << "the fourth report goes to the first event";
    EXPECT_TRUE(events[0]->m_failMark->activeSelf());
    EXPECT_EQ(manager->GetCurrentEventValue(), 20);
}

}  // namespace
}  // namespace orvex::testing
