/*
 * Feeds hand-built views of a note, the driver and an orb to D::Decide and checks the verdict it
 * returns: the kind, the hint, the holder's name and the grade and section flags. No scene or
 * engine object is needed, since each case is plain data. Where a rail is met more than once, the
 * test itself carries the state on: it copies the holder from one result into the note view and
 * clears the first-hit flag before the next call.
 */
#include <gtest/gtest.h>

#include "notes/OrbContactDecision.h"

namespace orvex {
namespace {

using D = OrbContactDecision;
using T = Note::NoteType;
using K = D::Kind;
using H = D::Hint;

// The values are filled by position, so their order must match OrbView's fields. The last two are
// this orb's distance and its sibling's: the defaults 0.1 and 1 make this orb the nearer one, with
// the orbs apart.
D::OrbView Left(bool close = false, float dist = 0.1f, float sibling = 1)
{
    return {true, "LeftController", close, dist, sibling};
}
D::OrbView Right(bool close = false, float dist = 0.1f, float sibling = 1)
{
    return {false, "RightController", close, dist, sibling};
}

// Sets four fields and leaves the rest at NoteView's defaults; tests that need an opener or a
// power-up host set those flags on the returned copy.
D::NoteView NoteOf(T type, bool rail = false, bool active = true, bool failed = false)
{
    D::NoteView n;
    n.type = type;
    n.isRail = rail;
    n.active = active;
    n.failed = failed;
    return n;
}

// Tests that pass {} instead rely on a default driver view counting as running play, since Decide
// accepts contacts with it.
D::DriverView DriverOf(bool gameOver, bool playing)
{
    D::DriverView d;
    d.gameOver = gameOver;
    d.playing = playing;
    return d;
}

TEST(OrbContactDecision, SettledNotesAndStoppedPlayIgnoreEveryContact)
{
    D::NoteView note;
    // Each row spoils one condition. "Game over" keeps playing true, so game over must be enough
    // by itself, and the last two rows use a right note with the right orb, so the hand can't be
    // the cause.
    const struct {
        const char* what;
        D::NoteView note;
        D::DriverView driver;
    } cases[] = {
        {"game over", note, DriverOf(true, true)},
        {"paused", note, DriverOf(false, false)},
        {"inactive", NoteOf(T::RightHanded, false, false), {}},
        {"failed", NoteOf(T::RightHanded, false, true, true), {}},
    };
    for (const auto& c : cases) {
        D::Result r = D::Decide(c.note, c.driver, Right());
        EXPECT_EQ(r.kind, K::Ignore) << c.what;
        EXPECT_TRUE(r.holder.empty()) << c.what;
    }
}

TEST(OrbContactDecision, WrongHandNeitherScoresNorFailsAndKeepsTheNoteFree)
{
    D::NoteView right = NoteOf(T::RightHanded);
    D::Result r = D::Decide(right, {}, Left());
    EXPECT_EQ(r.kind, K::Refused);
    EXPECT_EQ(r.hint, H::None);
    EXPECT_TRUE(r.holder.empty()) << "the right orb can still take it";
    // The verdict stays a refusal in the tutorial; what changes is the hint, None before and
    // WrongHand now.
    D::DriverView tutorial;
    tutorial.tutorial = true;
    EXPECT_EQ(D::Decide(right, tutorial, Left()).hint, H::WrongHand);

    D::Result ok = D::Decide(right, {}, Right());
    EXPECT_EQ(ok.kind, K::Accept);
    EXPECT_TRUE(ok.grade);
    EXPECT_EQ(ok.holder, "RightController");

    D::NoteView host = NoteOf(T::RightHanded);
    host.powerupHost = true;
    EXPECT_EQ(D::Decide(host, {}, Left()).kind, K::Accept) << "a power-up host takes any hand";
}

TEST(OrbContactDecision, OneHandSectionAcceptsOnlyTheOpeningHand)
{
    D::NoteView special = NoteOf(T::OneHandSpecial);
    D::DriverView leftSection;
    // With 0 here and a section running, the left orb is the one let through.
    leftSection.allowedControl = 0;
    leftSection.specialRunning = true;
    EXPECT_EQ(D::Decide(special, leftSection, Right()).kind, K::Refused);
    EXPECT_EQ(D::Decide(special, leftSection, Left()).kind, K::Accept);
    leftSection.tutorial = true;
    EXPECT_EQ(D::Decide(special, leftSection, Right()).hint, H::OneHandSpecial);
}

TEST(OrbContactDecision, OpeningNoteGoesToTheCloserOrbWhileTheOrbsTouch)
{
    D::NoteView opener = NoteOf(T::OneHandSpecial);
    opener.isFirstEventNote = opener.canSendEventSpecial = true;
    // The left orb meets it first, but the right one is closer to the centre.
    D::Result first = D::Decide(opener, {}, Left(true, 0.2f, 0.05f));
    EXPECT_EQ(first.kind, K::YieldToCloser);
    EXPECT_TRUE(first.holder.empty());
    // The same two distances seen from the other side: own 0.05, sibling 0.2.
    D::Result second = D::Decide(opener, {}, Right(true, 0.05f, 0.2f));
    EXPECT_EQ(second.kind, K::Accept);
    EXPECT_TRUE(second.openSection);
    EXPECT_FALSE(second.openSectionType2);
    EXPECT_EQ(second.holder, "RightController");
    // Apart, the first orb keeps it whatever the distances.
    EXPECT_EQ(D::Decide(opener, {}, Left(false, 0.2f, 0.05f)).kind, K::Accept);
}

TEST(OrbContactDecision, FirstAcceptedContactHoldsARailAndOnlyTheHolderCountsIt)
{
    D::NoteView rail = NoteOf(T::LeftHanded, true);
    // This replaces the LeftHanded passed above, so the right orb's later contact is no wrong-hand
    // case: it is expected as Ignore, because of the holder, and not as Refused.
    rail.type = T::OneHandSpecial;
    D::Result first = D::Decide(rail, {}, Left());
    EXPECT_EQ(first.kind, K::Accept);
    EXPECT_TRUE(first.grade);
    rail.holder = first.holder;
    rail.isFirstHit = false;
    EXPECT_EQ(D::Decide(rail, {}, Right()).kind, K::Ignore) << "the other orb's contacts do nothing";
    D::Result again = D::Decide(rail, {}, Left());
    EXPECT_EQ(again.kind, K::Accept);
    EXPECT_FALSE(again.grade) << "a rail is graded once, by its first contact";
}

TEST(OrbContactDecision, TwoHandNotesMetWithTheHandsApart)
{
    D::NoteView opener = NoteOf(T::BothHandsSpecial);
    opener.isFirstEventNote = opener.canSendEventSpecial = true;
    D::Result r = D::Decide(opener, {}, Right(false));
    EXPECT_EQ(r.kind, K::HandsApartFail);
    EXPECT_TRUE(r.openSection && r.openSectionType2) << "the section opens, then the note counts a miss";

    D::Result close = D::Decide(opener, {}, Right(true));
    EXPECT_EQ(close.kind, K::Accept);
    EXPECT_TRUE(close.openSectionType2);

    D::NoteView inSection = NoteOf(T::BothHandsSpecial);
    // The running section is what makes the hands matter: the same note with the hands apart fails
    // with this driver and is accepted with the default one.
    D::DriverView running;
    running.specialRunning = true;
    EXPECT_EQ(D::Decide(inSection, running, Left(false)).kind, K::HandsApartFail);
    EXPECT_EQ(D::Decide(inSection, {}, Left(false)).kind, K::Accept) << "outside a section nothing checks the hands";

    // A two-hand rail opened by either hand is held by the right alias, and
    // every later contact with the hands apart fails it.
    D::NoteView rail = NoteOf(T::BothHandsSpecial, true);
    rail.isFirstEventNote = rail.canSendEventSpecial = true;
    D::Result opened = D::Decide(rail, {}, Left(true));
    EXPECT_EQ(opened.holder, "RightController");
    // From here the note is no opener and no first hit, so the two contacts below are judged by
    // the running section and by whether the orbs are close.
    rail.holder = opened.holder;
    rail.isFirstEventNote = false;
    rail.isFirstHit = false;
    EXPECT_EQ(D::Decide(rail, running, Right(false)).kind, K::HandsApartFail);
    EXPECT_EQ(D::Decide(rail, running, Right(true)).kind, K::Accept);
}

}  // namespace
}  // namespace orvex
